/*
 * Keeps a throwing handler from stopping its caller by logging any std::exception and then
 * returning normally.
 */
#include "runtime/core/Error.hpp"

#include "runtime/core/Log.hpp"

namespace glisk {

void runHandler(std::string_view what, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& failure) {
        Log::error("{}: {}", what, failure.what());
    }
}

} // namespace glisk
