#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace glisk {

/// The log, on standard error. Safe to use from any thread.
class Log
{
public:
    enum class Level
    {
        Trace,
        Warning,
        Error
    };

    /// The debug trace, shown only when verbose.
    template <class... Args>
    static void trace(fmt::format_string<Args...> format, Args&&... args)
    {
        write(Level::Trace, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void warning(fmt::format_string<Args...> format, Args&&... args)
    {
        write(Level::Warning, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void error(fmt::format_string<Args...> format, Args&&... args)
    {
        write(Level::Error, format, fmt::make_format_args(args...));
    }

    static void setVerbose(bool verbose);
    /// Whether a trace would be kept, for callers whose arguments are costly to make.
    static bool isTracing();

private:
    static void write(Level level, fmt::string_view format, fmt::format_args args);
};

/// Takes every line of the log, traces included, for as long as it lives.
class LogCapture
{
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    /// The lines of at least that level.
    std::vector<std::string> lines(Log::Level least = Log::Level::Trace) const;
    bool contains(std::string_view text) const;
    void clear();

private:
    friend class Log;
    std::vector<std::pair<Log::Level, std::string>> m_lines;
    LogCapture* m_outer;
};

} // namespace glisk
