/*
 * Turns calls on the Facebook bridge into one pending request at a time. A request method gives
 * its handler to expect(), which stores and numbers it and returns the reply for the bridge. The
 * reply reaches deliver() only while its number is the latest, and deliver() stops the timer and
 * runs the handler once. Requests sent with a timeout kind are also watched by that timer, which
 * delivers a failure of that kind when the bridge stays silent. initFacebook() has to come first,
 * as login and the clean-up of requests use what it stores.
 */
#include "services/viral/FacebookMobilePlugin.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/outside/OutsideServices.hpp"
#include "runtime/time/Timer.hpp"
#include "services/viral/FacebookMgrEvent.hpp"

namespace glisk {
namespace {

// Runs in the constructor's initializer list, so a plugin without a bridge cannot come into being.
// Ask isSupported() first to avoid the exception.
FacebookBridge& requireBridge()
{
    FacebookBridge* bridge = runtime().outside().find<FacebookBridge>();
    if (!bridge)
        throw Error("FacebookMobilePlugin: the Facebook bridge is not supported on this device");
    return *bridge;
}

std::string_view nameOfTimeout(FacebookAnswer::Kind kind)
{
    if (kind == FacebookAnswer::Kind::LoginFailed)
        return "login failed";
    return kind == FacebookAnswer::Kind::LoggedOut ? "logged out" : "request failed";
}

bool isRequestId(std::string_view id)
{
    // Underscores are dropped before the test, so "12_34" is checked as "1234" and passes.
    return text::isDigits(text::replaceAll(id, "_", ""));
}

/// Some platforms name the recipients "to[0]", "to[1]" and so on.
Value withRecipients(Value data)
{
    // A filled "to" is kept as it is. Otherwise {"to[0]": "11", "to[1]": "22"} gains "to" with the
    // list 11, 22, and the numbered fields stay. With no such fields the data is returned
    // unchanged.
    if (data["to"].toBool())
        return data;
    Value::List recipients;
    for (const auto& [field, value] : data.entries()) {
        if (field.starts_with("to") && field != "to")
            recipients.push_back(value);
    }
    if (!recipients.empty())
        data.set("to", std::move(recipients));
    return data;
}

} // namespace

bool FacebookMobilePlugin::isSupported()
{
    return runtime().outside().find<FacebookBridge>() != nullptr;
}

FacebookMobilePlugin::FacebookMobilePlugin()
    : m_bridge(requireBridge()), m_timeoutCheck(make<Timer>(TIMEOUT_CHECK_VALUE))
{}

void FacebookMobilePlugin::initFacebook(const Ref<EventDispatcher>& mgr, std::string appId,
                                        std::string readPermissions)
{
    m_mgr = mgr;
    m_appId = std::move(appId);
    m_readPermissions = std::move(readPermissions);
    m_bridge.initialize(m_appId);
}

void FacebookMobilePlugin::login(LoginResult callback)
{
    const Reply reply = expect(
        [this, callback = std::move(callback)](const FacebookAnswer& answer) {
            const bool succeeded = answer.kind == Kind::LoginSucceeded;
            m_hasCacheInformation |= succeeded;
            // Null means success. On failure the pointer is valid only during the callback, so
            // copy the answer to keep it.
            callback(succeeded ? nullptr : &answer);
        },
        Kind::LoginFailed);

    // With a session at hand the callback runs inside this call. It still goes through `reply`, so
    // the timer is stopped and the handler cleared as for an answer from the bridge.
    if (m_bridge.isAuthenticated())
        reply({Kind::LoginSucceeded});
    else
        m_bridge.authenticate(m_readPermissions, reply);
}

void FacebookMobilePlugin::logout(std::function<void()> callback, bool forced)
{
    if (!callback)
        callback = [] { Log::trace("loginHandler::voidCallback"); };
    // With no login in this run there is nothing to close: the callback runs at once, and a
    // pending request is left alone.
    if (!m_hasCacheInformation && !forced) {
        callback();
        return;
    }
    const Reply reply = expect(
        [this, callback = std::move(callback)](const FacebookAnswer&) {
            m_hasCacheInformation = false;
            callback();
        },
        Kind::LoggedOut);
    // Must follow expect(), which clears the flag, and precede the bridge call, which may answer
    // at once. Without it deliver() would drop the LoggedOut answer, and the one made by the
    // timeout as well.
    m_loggingOut = true;
    m_bridge.logout(reply);
}

void FacebookMobilePlugin::fqlQuery(const std::string& query, Result callback)
{
    m_bridge.graphRequest("/fql", "GET", Value::map({{"q", query}}), expectResult(std::move(callback)));
}

void FacebookMobilePlugin::fqlMultiQuery(const Value& queries, Result callback)
{
    m_bridge.graphRequest("/fql", "GET", Value::map({{"q", queries}}), expectResult(std::move(callback)));
}

void FacebookMobilePlugin::graphReq(const std::string& path, Result callback)
{
    m_bridge.graphRequest(path, "GET", {}, expectResult(std::move(callback)));
}

void FacebookMobilePlugin::postDatas(const std::string& path, Result callback, const Value& data)
{
    m_bridge.graphRequest(path, "POST", data, expectResult(std::move(callback)));
}

void FacebookMobilePlugin::deleteDatas(const std::string& path, Result callback, const Value& data)
{
    m_bridge.graphRequest(path, "DELETE", data, expectResult(std::move(callback)));
}

void FacebookMobilePlugin::requestNewFacebookPublishPermissions(const std::string& permissions,
                                                                Result callback)
{
    m_bridge.requestPublishPermissions(permissions, expectResult(std::move(callback)));
}

void FacebookMobilePlugin::publishInstall()
{
    Log::trace("FacebookMobilePlugin::publishInstall: the bridge reports installs by itself");
}

void FacebookMobilePlugin::showRequestDialog(const std::string& message, const std::string& title,
                                             const Value&, const std::string& recipient,
                                             const std::vector<std::string>& excludedIds, Result callback)
{
    // Sent without a timeout kind, so the dialog may stay open for as long as the player likes.
    // The excluded ids go as one text, such as "11,22".
    m_bridge.showRequestDialog({message, title, recipient, text::join(excludedIds, ",")},
                               expect([callback = std::move(callback)](const FacebookAnswer& answer) {
                                   if (callback)
                                       callback(withRecipients(answer.data), answer.errorMessage);
                               }));
}

void FacebookMobilePlugin::showFeedDialog(const Value& post)
{
    // The empty handler still matters: expect() makes the dialog the latest request, so a late
    // answer to an earlier one is ignored.
    m_bridge.showFeedDialog({post["name"].toString(), post["caption"].toString(), post["link"].toString(),
                             post["picture"].toString()},
                            expect([](const FacebookAnswer&) {}));
}

void FacebookMobilePlugin::deleteAllRequest()
{
    // The id is pasted into the query below, so it must be a number.
    if (!text::isDigits(m_appId)) {
        Log::warning("FacebookMobilePlugin::deleteAllRequest: the application id is not a number");
        return;
    }
    fqlQuery("SELECT request_id FROM apprequest WHERE recipient_uid = me() AND app_id =" + m_appId,
             [this](const Value& rows, const std::string&) { deleteRequests(rows); });
}

void FacebookMobilePlugin::deleteRequests(const Value& rows)
{
    for (const Value& row : rows.items()) {
        const std::string id = row["request_id"].toString();
        if (!isRequestId(id))
            continue;
        // Each deletion becomes the latest request in turn. With three rows the bridge gets three
        // calls, but an answer that comes after the loop is logged only for the third.
        deleteDatas(id, [id](const Value& result, const std::string& error) {
            Log::trace("FacebookMobilePlugin::deleteAllRequest {}: {} {}", id, result.toString(), error);
        });
    }
}

FacebookBridge::Reply FacebookMobilePlugin::expect(Reply handler, std::optional<Kind> timeoutKind)
{
    m_reqCallback = std::move(handler);
    m_loggingOut = false;
    // Done for each request, so that a dialog does not inherit the watch of the request it
    // replaces.
    m_timeoutCheck->reset();
    if (timeoutKind) {
        m_timeoutEventType = *timeoutKind;
        m_sentAt = runtime().now();
        m_timeoutCheck->addEventListener(Timer::TIMER, {this, &FacebookMobilePlugin::onTimeOutCheck});
        m_timeoutCheck->start();
    }
    // The number is taken when the reply is made. If request 4 is replaced by request 5, a late
    // answer to 4 finds 5 as the latest number and is dropped.
    return guarded(this, [this, number = ++m_requestNumber](const FacebookAnswer& answer) {
        if (number == m_requestNumber)
            deliver(answer);
    });
}

FacebookBridge::Reply FacebookMobilePlugin::expectResult(Result callback)
{
    return expect(
        [this, callback = std::move(callback)](const FacebookAnswer& answer) {
            // A bare flag is passed on whole; from other answers the callback gets the "data"
            // field, so {"data": [rows]} arrives as the rows.
            if (callback)
                callback(answer.data.isFlag() ? answer.data : answer.data["data"], answer.errorMessage);
            if (const auto mgr = m_mgr.lock(); mgr && answer.kind == Kind::PublishPermissionFailed)
                mgr->dispatchEvent(FacebookMgrEvent(FacebookMgrEvent::DIALOG_CLOSE));
        },
        Kind::RequestFailed);
}

void FacebookMobilePlugin::deliver(const FacebookAnswer& answer)
{
    // A bridge may close an old session on its way to a new one. The request still waits, and is watched.
    if (answer.kind == Kind::LoggedOut && !m_loggingOut)
        return;
    // Stopping comes before the handler, which may send a new request and start the timer again;
    // stopping afterwards would leave that request unwatched.
    m_timeoutCheck->stop();
    // The handler is taken out before it runs, so a request sent from within it can store its own.
    // A second answer with the same number, such as one that arrives after a timeout, finds
    // nothing to call.
    if (const Reply handler = std::exchange(m_reqCallback, nullptr))
        handler(answer);
}

void FacebookMobilePlugin::onTimeOutCheck()
{
    // Tested on timer ticks, so the failure comes with the first tick after the limit has been
    // passed; a wait of exactly the limit goes on.
    if (runtime().now() - m_sentAt <= TIMEOUT_MAX_VALUE)
        return;
    Log::trace("FacebookMobilePlugin::onTimeOutCheck::{}", nameOfTimeout(m_timeoutEventType));
    deliver({m_timeoutEventType});
}

} // namespace glisk
