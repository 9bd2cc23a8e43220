#pragma once

#include "runtime/core/Value.hpp"

namespace glisk {

struct Response;

/// Calls the remote procedures of an AMF gateway. Each call is an exchange of its own, which goes on
/// even if the connection is let go.
class RemotingConnection : public Object
{
public:
    using Callback = std::function<void(const Value&)>;

    /// Exactly one of the three runs, on a later frame.
    struct Responder
    {
        Callback onResult;
        /// The procedure failed on the server; gets the server's fault record.
        Callback onFault;
        /// No usable reply came in time; gets errorInformation().
        Callback onError;
    };

    /// Addresses carry secrets, so every call fails unless it is https, or http on this machine.
    explicit RemotingConnection(std::string address) : m_address(std::move(address)) {}

    void call(const std::string& procedure, Value::List arguments, Responder responder);

    /// A map of `level`, `code` and `description`.
    static Value errorInformation(std::string_view description);

private:
    static void deliver(const Response& response, const std::string& replyName, const Responder& responder);

    std::string m_address;
    int m_callCount = 0;
};

} // namespace glisk
