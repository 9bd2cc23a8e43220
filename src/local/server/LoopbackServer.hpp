#pragma once

#include <functional>
#include <memory>
#include <string>

namespace glisk {

/// An HTTP server on a free loopback port, with threads of its own. Its end drops every connection at once.
class LoopbackServer
{
public:
    struct Question
    {
        bool isPost;
        /// Decoded, without its leading slash.
        std::string path;
        /// The query's "access_token".
        std::string accessToken;
        std::string_view body;
    };

    struct Reply
    {
        int status;
        std::string body = {};
        const char* contentType = "text/plain";
    };

    using Handler = std::function<Reply(const Question&)>;

    /// Throws Error when no port can be had. The handler runs on several threads.
    LoopbackServer(std::size_t maxBodyBytes, Handler handler);
    ~LoopbackServer();

    /// Ends with a slash.
    const std::string& address() const { return m_address; }

private:
    class Listener;

    std::unique_ptr<Listener> m_listener;
    std::string m_address;
};

} // namespace glisk
