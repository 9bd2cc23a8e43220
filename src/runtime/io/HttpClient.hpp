#pragma once

#include "runtime/io/Transfer.hpp"

#include <curl/curl.h>

namespace glisk {

/// libcurl's multi interface. Private to Transfers, which makes one when the first request needs it.
class HttpClient
{
public:
    /// A request in flight; destroying it abandons the request. It must not outlive its client.
    class Exchange
    {
    public:
        Exchange(HttpClient& client, const Request& request);
        Exchange(const Exchange&) = delete;
        Exchange& operator=(const Exchange&) = delete;
        ~Exchange();

        /// Set once it has ended.
        std::optional<Response>& response() { return m_response; }
        std::size_t bytesLoaded() const;
        std::size_t bytesTotal() const;

    private:
        friend class HttpClient;

        static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* exchange);
        void post(const std::string& body, const std::string& contentType);
        void end(CURLcode result);

        HttpClient& m_client;
        std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_easy{curl_easy_init(), curl_easy_cleanup};
        std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> m_headers{nullptr, curl_slist_free_all};
        std::string m_body;
        std::optional<Response> m_response;
    };

    HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    ~HttpClient();

    /// Moves every exchange on as far as it can go without waiting.
    void poll();
    /// Sleeps until there is something for poll() to do, or for that long.
    void wait(int millis);

private:
    CURLM* m_multi;
};

} // namespace glisk
