#pragma once

#include "runtime/io/Transfer.hpp"

#include <memory>

namespace glisk {

/// HTTP and HTTPS exchanges, each on a thread of its own so that a frame never waits for the network.
/// Private to Transfers, which makes one when the first request needs it.
class HttpClient
{
public:
    /// A request in flight; destroying it abandons the request without waiting for it.
    class Exchange
    {
    public:
        Exchange(HttpClient& client, const Request& request);
        Exchange(const Exchange&) = delete;
        Exchange& operator=(const Exchange&) = delete;
        ~Exchange();

        /// The response once it has ended, to the first caller that asks after that; nothing before.
        std::optional<Response> takeResponse();
        std::size_t bytesLoaded() const;
        /// 0 while unknown.
        std::size_t bytesTotal() const;

    private:
        struct State;
        std::shared_ptr<State> m_state;
    };

    HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    /// Waits a moment for exchanges still in flight, which their owners have abandoned by then, to let go of
    /// their connections.
    ~HttpClient();

    /// Sleeps until an exchange has ended since the last call, or for that long.
    void wait(int millis);

private:
    struct Ends;
    std::shared_ptr<Ends> m_ends;
    std::uint64_t m_seenEnds = 0;
};

} // namespace glisk
