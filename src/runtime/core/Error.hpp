#pragma once

#include <fmt/core.h>

#include <functional>
#include <stdexcept>

namespace glisk {

/// A failure that ends the handler in which it is thrown; the runtime logs it and carries on.
class Error : public std::runtime_error
{
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...)))
    {}
};

/// Runs one handler. An exception is logged as a failure of `what` and goes no further.
void runHandler(std::string_view what, const std::function<void()>& handler);

} // namespace glisk
