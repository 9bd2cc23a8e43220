/*
 * Runs each HTTP exchange on a detached thread that shares its State with the Exchange object, so
 * either may outlive the other. The thread calls perform(), which follows redirects itself and
 * makes one request per hop through send(). It then stores the response under the state's mutex,
 * and only after that raises the counters in Ends, which wake wait(). The owner polls
 * takeResponse(), and destroying the Exchange merely asks the thread to stop.
 */
#include "runtime/io/HttpClient.hpp"

#include "runtime/io/Url.hpp"

#include <fmt/core.h>
#include <httplib.h>
#include <openssl/x509.h>

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

namespace glisk {
namespace {

constexpr int MAX_REDIRECTS = 5;
constexpr int PATIENCE_SECONDS = Transfer::TIME_LIMIT_MILLIS / 1000;
/// How long the end of the runtime waits for abandoned exchanges to let go of their connections.
constexpr std::chrono::milliseconds LAST_WAIT{500};

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

/// One request and its answer, with where a redirect leads.
struct Hop
{
    Response response;
    std::optional<std::string> location = std::nullopt;
};

} // namespace

// Shared by the client and the states of its exchanges, so a thread that ends after the client
// still finds it alive. The mutex guards both counters.
struct HttpClient::Ends
{
    std::mutex mutex;
    std::condition_variable changed;
    std::uint64_t count = 0;
    int running = 0;
};

// Progress and abandonment are atomic because both threads touch them during the transfer; the
// response is guarded by the mutex.
struct HttpClient::Exchange::State
{
    /// Runs on the exchange's own thread.
    Response perform(Request request);
    Hop send(const url::HttpAddress& address, const Request& request);

    std::shared_ptr<Ends> ends;
    std::atomic<bool> abandoned = false;
    std::atomic<std::size_t> loaded = 0;
    std::atomic<std::size_t> total = 0;
    std::mutex mutex;
    std::optional<Response> response;
};

Response HttpClient::Exchange::State::perform(Request request)
{
    // A redirect must not put in the clear what was asked for over https.
    const bool isSecure = url::scheme(request.address) == "https";
    for (int redirects = 0;; ++redirects) {
        const auto address = url::parseHttp(request.address);
        if (!address)
            return {.error = "not a well-formed http or https address"};
        // Tested on every hop, before anything is sent to that address.
        if (isSecure && address->scheme != "https")
            return {.error = "a redirect from https to an address in the clear was refused"};
        Hop hop = send(*address, request);
        if (!hop.location || !isRedirect(hop.response.status))
            return std::move(hop.response);
        // With a limit of 5, the sixth request is the last: if its answer redirects again, the
        // exchange fails with that status.
        if (redirects == MAX_REDIRECTS)
            return {.error = "too many redirects", .status = hop.response.status};
        // A location may be relative, so it is resolved against the address that gave it, not
        // against the first one.
        request.address = url::resolve(request.address, *hop.location);
        if (!url::isHttp(request.address))
            return {.error = "a redirect to an address that is not http or https was refused"};
        // As browsers do, a form sent again after a redirect becomes a plain request.
        if (hop.response.status == 303 || (hop.response.status <= 302 && request.body))
            request.body.reset();
    }
}

Hop HttpClient::Exchange::State::send(const url::HttpAddress& address, const Request& request)
{
    // Made anew for each hop, because a redirect may lead to another origin.
    httplib::Client client(address.origin());
    client.set_connection_timeout(PATIENCE_SECONDS);
    client.set_read_timeout(PATIENCE_SECONDS);
    client.set_write_timeout(PATIENCE_SECONDS);
    // The library must not follow redirects itself, or the checks in perform() would be passed
    // over.
    client.set_follow_location(false);
    // A request's headers and body go out in separate writes, and the second must not wait for the peer to
    // acknowledge the first.
    client.set_tcp_nodelay(true);
    client.enable_server_certificate_verification(true);
    if (!address.credentials.empty()) {
        // Split before decoding, so that a colon that decoding brings out does not move the
        // boundary. Without a colon the whole text is the user and the password is empty.
        const std::size_t colon = address.credentials.find(':');
        client.set_basic_auth(
            url::decode(address.credentials.substr(0, colon)),
            colon == std::string::npos ? "" : url::decode(address.credentials.substr(colon + 1)));
    }

    httplib::Request outgoing;
    outgoing.method = request.body ? "POST" : "GET";
    outgoing.path = address.target;
    // The content type goes out only with a body, so it has no effect once perform() has dropped
    // the body on a redirect.
    if (request.body) {
        outgoing.body = *request.body;
        if (!request.contentType.empty())
            outgoing.set_header("Content-Type", request.contentType);
    }
    std::string body;
    bool isTooLarge = false;
    outgoing.content_receiver = [&](const char* bytes, std::size_t count, std::uint64_t,
                                    std::uint64_t length) {
        // Tested before appending, so the body never exceeds the limit, while an answer of exactly
        // MAX_BYTES passes. Returning false makes the library report Canceled, and this flag later
        // tells that case from abandonment.
        isTooLarge = body.size() + count > Transfer::MAX_BYTES;
        if (isTooLarge || abandoned)
            return false;
        body.append(bytes, count);
        // Counts the current hop only, so the body of a redirect does not add to that of the final
        // answer.
        loaded = body.size();
        total = static_cast<std::size_t>(length);
        return true;
    };
    outgoing.progress = [&](std::uint64_t, std::uint64_t) { return !abandoned; };

    const httplib::Result result = client.send(outgoing);
    if (!result) {
        const httplib::Error error = result.error();
        if (error == httplib::Error::Canceled && isTooLarge)
            return {{.error = fmt::format("the answer is larger than {} bytes", Transfer::MAX_BYTES)}};
        if (error == httplib::Error::SSLServerVerification) {
            const long reason = client.get_openssl_verify_result();
            return {{.error = reason == X509_V_OK ? "the server's certificate is not for this host"
                                                  : fmt::format("the server's certificate was refused: {}",
                                                                X509_verify_cert_error_string(reason))}};
        }
        return {{.error = httplib::to_string(error)}};
    }

    // The body comes from the local buffer, since the library leaves its own empty when a receiver
    // is set.
    Hop hop{{.status = result->status, .body = std::move(body)}};
    if (result->has_header("Location"))
        hop.location = result->get_header_value("Location");
    // A status outside 200 to 299 is an error that still carries its body, such as an error page.
    // A redirect counts as one only when it names no location: a bare 302 gives "HTTP status 302".
    if ((hop.response.status < 200 || hop.response.status > 299) &&
        !(hop.location && isRedirect(hop.response.status)))
        hop.response.error = fmt::format("HTTP status {}", hop.response.status);
    return hop;
}

HttpClient::HttpClient() : m_ends(std::make_shared<Ends>()) {}

HttpClient::~HttpClient()
{
    // Returns as soon as no exchange runs, or after LAST_WAIT. Threads still running then go on
    // with their own hold on Ends.
    std::unique_lock lock(m_ends->mutex);
    m_ends->changed.wait_for(lock, LAST_WAIT, [this] { return m_ends->running == 0; });
}

void HttpClient::wait(int millis)
{
    std::unique_lock lock(m_ends->mutex);
    // Comparing counts catches an exchange that ended before this call. With 3 seen and 5 counted
    // it returns at once, and both ends are then taken as seen.
    m_ends->changed.wait_for(lock, std::chrono::milliseconds(millis),
                             [this] { return m_ends->count != m_seenEnds; });
    m_seenEnds = m_ends->count;
}

HttpClient::Exchange::Exchange(HttpClient& client, const Request& request)
    : m_state(std::make_shared<State>())
{
    m_state->ends = client.m_ends;
    {
        // Counted here and not in the thread, or the client's destructor could see 0 before a new
        // thread had begun.
        const std::scoped_lock lock(m_state->ends->mutex);
        ++m_state->ends->running;
    }
    // The request is copied and the state shared, since the caller's request and the Exchange may
    // be gone while the thread works.
    std::thread([state = m_state, request] {
        // A peer that closes while a secure answer is written would otherwise end the process.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        // The mask applies to this thread alone; a write to a closed connection then fails with an
        // error.
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);

        Response response;
        // An exception leaving a thread would end the process, so it becomes the error of the
        // response.
        try {
            response = state->perform(request);
        } catch (const std::exception& error) {
            response = {.error = error.what()};
        }
        {
            const std::scoped_lock lock(state->mutex);
            state->response = std::move(response);
        }
        // Counted after the response is stored, so whoever wait() wakes finds it ready.
        Ends& ends = *state->ends;
        {
            const std::scoped_lock lock(ends.mutex);
            ++ends.count;
            --ends.running;
        }
        ends.changed.notify_all();
    }).detach();
}

HttpClient::Exchange::~Exchange()
{
    // Does not wait: the thread notices the flag the next time the library calls one of its
    // callbacks.
    m_state->abandoned = true;
}

std::optional<Response> HttpClient::Exchange::takeResponse()
{
    const std::scoped_lock lock(m_state->mutex);
    // Empty while the exchange runs, and empty again once the response has been taken.
    return std::exchange(m_state->response, std::nullopt);
}

std::size_t HttpClient::Exchange::bytesLoaded() const
{
    return m_state->loaded;
}

std::size_t HttpClient::Exchange::bytesTotal() const
{
    return m_state->total;
}

} // namespace glisk
