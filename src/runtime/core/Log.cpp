/*
 * Sends each log line either to the innermost live capture or, when there is none, to standard
 * error if its level passes. One mutex guards the sink, the current capture and the captured
 * lines. Captures form a chain through their outer pointers, so they must end in the reverse order
 * of their creation.
 */
#include "runtime/core/Log.hpp"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>
#include <mutex>

namespace glisk {
namespace {

// Standard error belongs to the process, so this one piece of state outlives any application.
struct Output
{
    Output()
    {
        logger.set_pattern("glisk: %l: %v");
        logger.set_level(spdlog::level::warn);
    }

    std::mutex mutex;
    // This sink does no locking of its own and relies on the mutex above.
    spdlog::logger logger{"glisk", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    LogCapture* capture = nullptr;
};

Output& output()
{
    static Output instance;
    return instance;
}

spdlog::level::level_enum toSpdlog(Log::Level level)
{
    switch (level) {
    case Log::Level::Trace:
        return spdlog::level::trace;
    case Log::Level::Warning:
        return spdlog::level::warn;
    default:
        return spdlog::level::err;
    }
}

} // namespace

void Log::setVerbose(bool verbose)
{
    // Takes no lock, as spdlog keeps the level in an atomic.
    output().logger.set_level(verbose ? spdlog::level::trace : spdlog::level::warn);
}

bool Log::isTracing()
{
    Output& out = output();
    const std::scoped_lock lock(out.mutex);
    // A capture wants traces even when the logger's level would drop them.
    return out.capture || out.logger.should_log(spdlog::level::trace);
}

void Log::write(Level level, fmt::string_view format, fmt::format_args args)
{
    Output& out = output();
    const std::scoped_lock lock(out.mutex);
    // The text is formatted only once it is known to be kept. A captured line skips the level
    // check and does not reach standard error.
    if (out.capture)
        out.capture->m_lines.emplace_back(level, fmt::vformat(format, args));
    else if (out.logger.should_log(toSpdlog(level)))
        out.logger.log(toSpdlog(level), fmt::vformat(format, args));
}

LogCapture::LogCapture()
{
    const std::scoped_lock lock(output().mutex);
    // Remembers the capture that was active, so that the destructor can give it back.
    m_outer = std::exchange(output().capture, this);
}

LogCapture::~LogCapture()
{
    const std::scoped_lock lock(output().mutex);
    output().capture = m_outer;
}

std::vector<std::string> LogCapture::lines(Log::Level least) const
{
    const std::scoped_lock lock(output().mutex);
    std::vector<std::string> result;
    for (const auto& [level, line] : m_lines) {
        // Relies on the levels being declared from least to most severe.
        if (level >= least)
            result.push_back(line);
    }
    return result;
}

bool LogCapture::contains(std::string_view text) const
{
    const std::scoped_lock lock(output().mutex);
    // Looks within single lines, so text that spans two of them is not found.
    return std::ranges::any_of(
        m_lines, [text](const auto& line) { return line.second.find(text) != std::string::npos; });
}

void LogCapture::clear()
{
    const std::scoped_lock lock(output().mutex);
    m_lines.clear();
}

} // namespace glisk
