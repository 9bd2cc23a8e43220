/*
 * Carries requests from Transfer::start() to their callbacks. add() makes a Job, and begin()
 * either answers it at once from a local file or opens an HTTP exchange for it. beginFrame() then
 * collects network responses, expires jobs past their deadline and delivers those that are due.
 * Failures on the way become responses with an error, so callbacks hear of them in a later frame
 * and not from inside start().
 */
#include "runtime/io/Transfers.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/io/Files.hpp"
#include "runtime/io/HttpClient.hpp"
#include "runtime/io/Url.hpp"
#include "runtime/time/Clock.hpp"

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace glisk {
namespace {

// Bounds one sleep in awaitLoopback(), so that progress and the time limit are looked at again
// even when no exchange ends.
constexpr int WAIT_SLICE_MILLIS = 50;
constexpr std::string_view TIMED_OUT = "no answer within the time limit";

/// The real path, links followed, of an absolute path or "file://" address; nothing for any other.
std::optional<std::string> realPathOf(std::string_view address)
{
    constexpr std::string_view FILE_PREFIX = "file://";
    const std::string path = address.starts_with(FILE_PREFIX)
                                 ? url::decode(address.substr(FILE_PREFIX.size()))
                                 : std::string(address);
    // A zero byte, which "%00" decodes to, would cut the path short when it reaches the system.
    if (!path.starts_with('/') || path.find('\0') != std::string::npos)
        return std::nullopt;
    std::error_code error;
    // canonical() fails for a path that does not exist, and resolves links and "..", so
    // readLocal() can compare plain prefixes.
    const std::string real = std::filesystem::canonical(path, error);
    return error ? std::nullopt : std::optional(real);
}

} // namespace

// One transfer with its progress. A set response means that it has ended. A job with neither a
// response nor an exchange was silenced, or its route gave no answer, and it simply stays until
// the deadline.
struct Transfers::Job
{
    // A closed transfer is due as well, so its job leaves the list in the next frame without
    // waiting for an answer.
    bool isDue() const { return response || !transfer->isRunning(); }
    bool awaitsLoopback() const { return exchange && isLoopback && !isDue(); }

    Ref<Transfer> transfer;
    std::int64_t deadline;
    bool isLoopback = false;
    std::unique_ptr<HttpClient::Exchange> exchange = nullptr;
    std::optional<Response> response = std::nullopt;
};

Ref<Transfer> Transfer::start(Request request, Done done)
{
    auto transfer = make<Transfer>();
    // An empty m_done means closed, so a caller without a callback gets one that does nothing.
    transfer->m_done = done ? std::move(done) : [](const Response&) {};
    runtime().state<Transfers>().add(transfer, std::move(request));
    return transfer;
}

Transfers::Transfers() = default;

// A callback may own whatever owns its transfer.
Transfers::~Transfers()
{
    for (const auto& job : m_jobs)
        job->transfer->close();
}

void Transfers::allowFolder(std::string_view folder)
{
    auto path = realPathOf(folder);
    if (!path)
        return;
    // Without the final slash, allowing "/data" would also allow "/database/x".
    if (!path->ends_with('/'))
        *path += '/';
    if (std::ranges::find(m_folders, *path) == m_folders.end())
        m_folders.push_back(*path);
}

void Transfers::route(std::string prefix, Target target)
{
    m_routes.emplace_back(std::move(prefix), std::move(target));
}

void Transfers::silenceIf(std::function<bool(const Request&)> test)
{
    m_silence = std::move(test);
}

void Transfers::add(const Ref<Transfer>& transfer, Request request)
{
    // The deadline is on the runtime's clock: a transfer started at 2000 expires in the first
    // frame at or after 17000.
    auto job = std::make_unique<Job>(Job{transfer, runtime().now() + Transfer::TIME_LIMIT_MILLIS});
    try {
        if (!m_silence || !m_silence(request))
            begin(*job, std::move(request));
    } catch (const std::exception& error) {
        job->response = {.error = error.what()};
    }
    m_jobs.push_back(std::move(job));
}

void Transfers::begin(Job& job, Request request)
{
    // Routes are tried in the order they were added, and the first matching prefix wins.
    const auto route = std::ranges::find_if(
        m_routes, [&](const auto& each) { return request.address.starts_with(each.first); });
    if (route != m_routes.end()) {
        const auto target = route->second(request);
        if (!target)
            return;
        request.address.replace(0, route->first.size(), *target);
    }

    // The host is empty for whatever is not a valid http or https address; such a request can only
    // be a local read, which takes no body.
    const std::string host = url::host(request.address);
    if (host.empty() && request.body)
        throw Error("\"{}\" is not an http or https address", url::forLog(request.address));
    if (host.empty()) {
        job.response = {.body = readLocal(request.address)};
        return;
    }
    // Placeholder addresses never resolve, so there is no need to tell a name server about them.
    if (host.ends_with(".example"))
        throw Error("{} is a placeholder address", host);

    if (!m_http)
        m_http = std::make_unique<HttpClient>();
    job.isLoopback = url::isLoopback(request.address);
    job.exchange = std::make_unique<HttpClient::Exchange>(*m_http, request);
}

std::string Transfers::readLocal(std::string_view address) const
{
    // A query has no meaning for a file: "a/b.png?v=2" reads "a/b.png".
    const std::string_view name = address.substr(0, address.find('?'));
    const std::string scheme = url::scheme(name);
    if (scheme.empty() && !name.starts_with('/'))
        return std::string(runtime().assets().get(files::confined(name)));
    if (!scheme.empty() && scheme != "file")
        throw Error("\"{}\" is not an address that can be loaded", url::forLog(name));

    const auto path = realPathOf(name);
    const bool allowed =
        path && std::ranges::any_of(m_folders, [&](const auto& folder) { return path->starts_with(folder); });
    // A file outside the folders and one that is missing end in the same error, so the answer does
    // not tell which it was.
    auto bytes = allowed ? files::read(*path, Transfer::MAX_BYTES) : std::nullopt;
    if (!bytes)
        throw Error("there is no file {} in the configured folders", name);
    return std::move(*bytes);
}

void Transfers::beginFrame()
{
    if (m_jobs.empty())
        return;
    // Polling comes before the deadline check, so a response that has already arrived wins over a
    // timeout in the same frame.
    if (m_http)
        pollNetwork();
    if (m_http && runtime().clock().isVirtual())
        awaitLoopback();

    // Taken out before any callback runs, since callbacks start and close transfers.
    std::vector<std::unique_ptr<Job>> due;
    // The list is emptied and refilled with the jobs that are not due. Transfers started by
    // callbacks join it afterwards and are not looked at before the next frame.
    for (auto& job : std::exchange(m_jobs, {})) {
        if (!job->response && runtime().now() >= job->deadline)
            job->response = {.error = std::string(TIMED_OUT)};
        (job->isDue() ? due : m_jobs).push_back(std::move(job));
    }
    for (const auto& job : due)
        deliver(*job);
}

void Transfers::pollNetwork()
{
    for (const auto& job : m_jobs) {
        if (!job->exchange)
            continue;
        job->transfer->m_bytesLoaded = job->exchange->bytesLoaded();
        job->transfer->m_bytesTotal = job->exchange->bytesTotal();
        // The exchange gives its response out once, so it has to be stored in the job right away.
        if (auto response = job->exchange->takeResponse())
            job->response = std::move(response);
        // Lets go of a finished exchange, and abandons the request of a transfer closed meanwhile.
        if (job->isDue())
            job->exchange.reset();
    }
}

// The runtime's clock stands still meanwhile, so the limit is counted on a real one.
void Transfers::awaitLoopback()
{
    using std::chrono::steady_clock;
    const auto limit = steady_clock::now() + std::chrono::milliseconds(Transfer::TIME_LIMIT_MILLIS);
    while (std::ranges::any_of(m_jobs, &Job::awaitsLoopback) && steady_clock::now() < limit) {
        m_http->wait(WAIT_SLICE_MILLIS);
        pollNetwork();
    }
    // What still waits fails in this very frame, though its deadline on the virtual clock may lie
    // ahead.
    for (const auto& job : m_jobs) {
        if (job->awaitsLoopback())
            job->response = {.error = std::string(TIMED_OUT)};
    }
}

void Transfers::deliver(Job& job)
{
    Transfer& transfer = *job.transfer;
    // Taking the callback out first makes isRunning() false while it runs. It is empty when the
    // transfer was closed, even by a callback earlier in this frame. Such a job may have no
    // response, so the check must come before job.response is used.
    const auto done = std::exchange(transfer.m_done, nullptr);
    if (!done)
        return;
    // Makes both counts agree at the end, also for local files and for responses whose total was
    // unknown.
    if (job.response->ok())
        transfer.m_bytesLoaded = transfer.m_bytesTotal = job.response->body.size();
    runHandler("the end of a transfer", [&] { done(*job.response); });
}

} // namespace glisk
