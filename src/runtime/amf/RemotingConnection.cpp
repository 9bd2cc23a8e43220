/*
 * Sends each procedure call to the gateway as a packet with one message, and hands the answer to
 * one of the responder's callbacks. A call is matched to its answer by a numbered reply name: the
 * first is "/1", and its result must be addressed to "/1" followed by ON_RESULT.
 */
#include "runtime/amf/RemotingConnection.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/amf/Amf.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/io/Transfer.hpp"
#include "runtime/io/Url.hpp"

namespace glisk {

void RemotingConnection::call(const std::string& procedure, Value::List arguments, Responder responder)
{
    const std::string replyName = fmt::format("/{}", ++m_callCount);
    try {
        if (url::scheme(m_address) != "https" && !url::isLoopback(m_address))
            throw Error("the gateway \"{}\" is neither https nor on this machine", url::forLog(m_address));
        // The lambda copies the reply name and the responder, and deliver() is static, so nothing
        // here depends on the connection still existing.
        Transfer::start(
            {m_address, amf::encode({{procedure, replyName, std::move(arguments)}}), amf::CONTENT_TYPE},
            [=](const Response& response) { deliver(response, replyName, responder); });
    } catch (const Error& error) {
        // Posted rather than called, so that onError does not run inside call().
        runtime().post(
            [responder, information = errorInformation(error.what())] { responder.onError(information); });
    }
}

Value RemotingConnection::errorInformation(std::string_view description)
{
    return Value::map({{"level", "error"}, {"code", "Call.Failed"}, {"description", description}});
}

void RemotingConnection::deliver(const Response& response, const std::string& replyName,
                                 const Responder& responder)
{
    if (!response.ok())
        return responder.onError(errorInformation(response.error));

    std::vector<amf::Message> messages;
    // The callbacks stay outside this block: an Error thrown by one must not be taken for a bad
    // reply and set off a second callback.
    try {
        messages = amf::decode(response.body);
    } catch (const Error& error) {
        return responder.onError(errorInformation(error.what()));
    }
    for (const amf::Message& message : messages) {
        if (message.target == replyName + amf::ON_RESULT)
            return responder.onResult(message.body);
        if (message.target == replyName + amf::ON_STATUS)
            return responder.onFault(message.body);
    }
    responder.onError(errorInformation("the reply is not for this call"));
}

} // namespace glisk
