#pragma once

#include "runtime/core/Object.hpp"

#include <optional>
#include <string>

namespace glisk {

struct Request
{
    /// A relative path names an embedded file. Otherwise http, https, or a file (by "file://" or an
    /// absolute path) inside a folder that Transfers allows.
    std::string address;
    /// When set, the request is an HTTP POST.
    std::optional<std::string> body = std::nullopt;
    std::string contentType = {};
};

struct Response
{
    /// Why it failed, with no part of the address's query; empty on success.
    std::string error = {};
    /// The HTTP status; 0 when there was none. Anything outside 200 to 299 is a failure.
    int status = 0;
    std::string body = {};

    bool ok() const { return error.empty(); }
};

/// One fetch or post. Unless it is closed it ends exactly once, at the start of a later frame, and the
/// runtime keeps it alive until then.
class Transfer : public Object
{
public:
    using Done = std::function<void(const Response&)>;

    /// On the runtime's clock.
    static constexpr int TIME_LIMIT_MILLIS = 15'000;
    static constexpr std::size_t MAX_BYTES = 32 << 20;

    /// Never throws: a bad address is a failure like any other.
    static Ref<Transfer> start(Request request, Done done);

    /// Abandons it; `done` is not called.
    void close() { m_done = nullptr; }
    bool isRunning() const { return m_done != nullptr; }

    std::size_t bytesLoaded() const { return m_bytesLoaded; }
    /// 0 while unknown.
    std::size_t bytesTotal() const { return m_bytesTotal; }

private:
    friend class Transfers;

    Done m_done;
    std::size_t m_bytesLoaded = 0;
    std::size_t m_bytesTotal = 0;
};

} // namespace glisk
