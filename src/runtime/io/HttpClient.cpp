#include "runtime/io/HttpClient.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/io/Url.hpp"

#include <algorithm>

namespace glisk {
namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr long MAX_REDIRECTS = 5;

std::size_t byteCount(CURL* easy, CURLINFO which)
{
    curl_off_t count = 0;
    curl_easy_getinfo(easy, which, &count);
    return static_cast<std::size_t>(std::max<curl_off_t>(count, 0));
}

} // namespace

HttpClient::HttpClient()
{
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        throw Error("libcurl cannot start");
    m_multi = curl_multi_init();
}

HttpClient::~HttpClient()
{
    curl_multi_cleanup(m_multi);
    curl_global_cleanup();
}

void HttpClient::poll()
{
    int count = 0;
    curl_multi_perform(m_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(m_multi, &count)) {
        void* exchange = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &exchange);
        static_cast<Exchange*>(exchange)->end(message->data.result);
    }
}

void HttpClient::wait(int millis)
{
    curl_multi_poll(m_multi, nullptr, 0, millis, nullptr);
}

HttpClient::Exchange::Exchange(HttpClient& client, const Request& request) : m_client(client)
{
    CURL* easy = m_easy.get();
    curl_easy_setopt(easy, CURLOPT_URL, url::escapeUnsafe(request.address).c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Exchange::receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Otherwise abandoning a request waits for its name lookup, which would freeze the game.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);

    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
    // A redirect must not put in the clear what was asked for over https.
    const bool isSecure = url::scheme(request.address) == "https";
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, isSecure ? "https" : PROTOCOLS);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);

    if (url::isLoopback(request.address)) {
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
        // An idle connection would hold up a server in this process when it stops.
        curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    }
    if (request.body)
        post(*request.body, request.contentType);
    if (curl_multi_add_handle(m_client.m_multi, easy) != CURLM_OK)
        throw Error("libcurl cannot take the request");
}

HttpClient::Exchange::~Exchange()
{
    curl_multi_remove_handle(m_client.m_multi, m_easy.get());
}

void HttpClient::Exchange::post(const std::string& body, const std::string& contentType)
{
    m_headers.reset(curl_slist_append(nullptr, "Expect:"));
    if (!contentType.empty())
        curl_slist_append(m_headers.get(), ("Content-Type: " + contentType).c_str());
    curl_easy_setopt(m_easy.get(), CURLOPT_HTTPHEADER, m_headers.get());
    curl_easy_setopt(m_easy.get(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(m_easy.get(), CURLOPT_COPYPOSTFIELDS, body.c_str());
}

std::size_t HttpClient::Exchange::receive(char* bytes, std::size_t, std::size_t count, void* exchange)
{
    std::string& body = static_cast<Exchange*>(exchange)->m_body;
    if (body.size() + count > Transfer::MAX_BYTES)
        return CURL_WRITEFUNC_ERROR;
    body.append(bytes, count);
    return count;
}

void HttpClient::Exchange::end(CURLcode result)
{
    long status = 0;
    curl_easy_getinfo(m_easy.get(), CURLINFO_RESPONSE_CODE, &status);
    m_response = {.status = static_cast<int>(status), .body = std::move(m_body)};
    if (result == CURLE_WRITE_ERROR)
        m_response->error = fmt::format("the answer is larger than {} bytes", Transfer::MAX_BYTES);
    else if (result != CURLE_OK)
        m_response->error = curl_easy_strerror(result);
    else if (status < 200 || status > 299)
        m_response->error = fmt::format("HTTP status {}", status);
}

std::size_t HttpClient::Exchange::bytesLoaded() const
{
    return byteCount(m_easy.get(), CURLINFO_SIZE_DOWNLOAD_T);
}

std::size_t HttpClient::Exchange::bytesTotal() const
{
    return byteCount(m_easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
}

} // namespace glisk
