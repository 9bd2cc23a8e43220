/*
 * Sends the game server's calls one at a time, in the order they were made. call() wraps the
 * arguments in an envelope and queues it; the head of the queue is the call in flight, and its
 * connection marks it as sent. An answer, a fault or a connection error comes back with the call's
 * id, and finish() takes the call off the queue and sends the next before the caller is told.
 * Events on the GUI dispatcher report a queue that is too long, an empty queue and a failed
 * connection.
 */
#include "services/veska/VeskaGameRemotingMgr.hpp"

#include "framework/gui/GUIDispatcher.hpp"
#include "framework/net/RemoteClientEvent.hpp"
#include "framework/system/Config.hpp"
#include "runtime/amf/RemotingConnection.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/io/Url.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/VeskaSecurityMgr.hpp"
#include "services/viral/FacebookGraphUser.hpp"
#include "services/viral/FacebookMgrVeska.hpp"

namespace glisk {
namespace {

void announce(EventType type)
{
    GUIDispatcher::getInstance().dispatchEvent(RemoteClientEvent(type));
}

void reportNetworkError(const std::string& text)
{
    Log::trace("Network error: {}", text);
    VeskaLoader::getInstance().addPopUpNetworkError(text);
}

// Reports one problem at most: an error hides a warning.
void reportProblemIn(const Value& response)
{
    for (const char* field : {"error", "warning"}) {
        if (const std::string text = response[field].toString(); !text.empty())
            return reportNetworkError(text);
    }
}

void tell(const VeskaGameRemotingMgr::Callback& callback, const Value& value)
{
    if (callback)
        runHandler("the end of a server call", [&] { callback(value); });
}

} // namespace

// The account is read for each call, so that one player's score is never filed under another's token.
int VeskaGameRemotingMgr::call(std::string_view method, Value args, Callback success, Callback failed)
{
    // Read once, so that the address and the secure key are made from the same token even if the
    // setting changes while the call waits.
    const std::string token = Config::get("FBAccessToken").toString();
    VeskaSecurityMgr security;
    security.initialize(token);

    const int id = m_nextId++;
    m_queue.push_back(
        {.id = id,
         .address = fmt::format("{}?access_token={}&uid={}", Config::fields().gateway, url::encode(token),
                                url::encode(FacebookMgrVeska::getInstance().myUid())),
         .envelope = Value::map({{"method", method},
                                 {"sending", false},
                                 {"args", std::move(args)},
                                 {"id", id},
                                 {"tick", 0},
                                 {"secure", security.getSecureKey()}}),
         .success = std::move(success),
         .failed = std::move(failed)});
    // The limit is only announced: the call stays queued and is sent in its turn.
    if (m_queue.size() > MAX_CALL_STACK_LENGTH)
        announce(RemoteClientEvent::FULL_STACK);
    sendNext();
    return id;
}

// Removing the head frees the line, so the next call goes out. Removing a waiting call changes
// nothing for the head, which already has its connection.
void VeskaGameRemotingMgr::cancelCall(int id)
{
    std::erase_if(m_queue, [id](const Call& call) { return call.id == id; });
    sendNext();
}

void VeskaGameRemotingMgr::sendNext()
{
    if (m_queue.empty() || m_queue.front().connection)
        return;
    Call& head = m_queue.front();
    // The handlers carry the id and not a reference to the call, which may have been cancelled and
    // destroyed by the time they run.
    const auto forThisCall = [this, id = head.id](auto handler) {
        return guarded(this, [this, id, handler](const Value& value) { (this->*handler)(id, value); });
    };
    head.connection = make<RemotingConnection>(head.address);
    head.connection->call(Config::get("service").toString() + ".Proxy", {head.envelope},
                          {.onResult = forThisCall(&VeskaGameRemotingMgr::onAnswer),
                           .onFault = forThisCall(&VeskaGameRemotingMgr::onFault),
                           .onError = forThisCall(&VeskaGameRemotingMgr::onConnectionError)});
}

/// Nothing when the call was cancelled.
std::optional<VeskaGameRemotingMgr::Call> VeskaGameRemotingMgr::finish(int id)
{
    // Only the head is ever sent, so another id there means that the call was cancelled and its
    // late answer must be ignored.
    if (m_queue.empty() || m_queue.front().id != id)
        return std::nullopt;
    // Moved out before the pop, which destroys the queued element. The caller's callbacks run
    // after this, when the queue is consistent again and can take new calls.
    Call call = std::move(m_queue.front());
    m_queue.pop_front();
    sendNext();
    if (m_queue.empty())
        announce(RemoteClientEvent::EMPTY_STACK);
    return call;
}

void VeskaGameRemotingMgr::onAnswer(int id, const Value& answer)
{
    // An answer with another id cannot be trusted to belong to the head, so the call ends as a
    // connection error and the queue moves on.
    if (answer["id"] != Value(id))
        return onConnectionError(id, RemotingConnection::errorInformation("the answer is not for this call"));
    const auto call = finish(id);
    if (!call)
        return;

    // The mark must be exactly true, so an answer that lacks it is refused as well.
    if (answer["secure_check"] != Value(true)) {
        Log::warning("The game server refused the call {}", call->envelope["method"].toString());
        reportNetworkError("VeskaGameRemotingMgr::secure check failed");
        tell(call->failed, answer);
    } else if (call->success) {
        tell(call->success, answer["response"]);
    } else {
        // Nobody waits for this response, so a problem in it is shown to the player here. A caller
        // with a success callback receives the whole response and must look for errors itself.
        reportProblemIn(answer["response"]);
    }
}

// The server was reached but the call failed there. The player sees a network error first, and
// then the caller receives the fault.
void VeskaGameRemotingMgr::onFault(int id, const Value& fault)
{
    if (const auto call = finish(id)) {
        Log::warning("The call {} failed on the game server", call->envelope["method"].toString());
        reportNetworkError("VeskaGameRemotingMgr::onFailed");
        tell(call->failed, fault);
    }
}

// Also serves answers with the wrong id. Unlike a fault it opens no pop-up here: the caller is
// told first, and then FAILED is dispatched for those who listen.
void VeskaGameRemotingMgr::onConnectionError(int id, const Value& information)
{
    if (const auto call = finish(id)) {
        Log::warning("The call {} to the game server failed: {}", call->envelope["method"].toString(),
                     information["description"].toString());
        tell(call->failed, information);
        announce(RemoteClientEvent::FAILED);
    }
}

} // namespace glisk
