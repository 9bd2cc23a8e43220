/*
 * Answers questions about the player and the build from the runtime's device facts and the
 * configuration, read afresh on each call with nothing cached here. The call stack and the age
 * come from the platform's C library instead.
 */
#include "framework/utils/UtilsSystem.hpp"

#include "framework/system/Config.hpp"
#include "framework/utils/UtilsDevice.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/time/Clock.hpp"

#include <array>
#include <cstdlib>
#include <ctime>
#include <execinfo.h>

namespace glisk {

bool UtilsSystem::isStandalone()
{
    const std::string& type = runtime().device().playerType;
    return type == "External" || type == "StandAlone";
}

bool UtilsSystem::isDesktop()
{
    return UtilsDevice::isDestktop();
}

bool UtilsSystem::isLocal()
{
    return runtime().device().domain == "localhost";
}

bool UtilsSystem::isHttp()
{
    // The order matters: the URL is looked at only once a stage is set. The prefix test accepts
    // "https" addresses too.
    return Config::fields().stage && runtime().device().url.starts_with("http");
}

bool UtilsSystem::isDebugger()
{
    return runtime().device().isDebugBuild;
}

bool UtilsSystem::isDebugVersion()
{
    return runtime().device().isDebugBuild;
}

std::string UtilsSystem::getCallStack()
{
    // Deeper stacks are cut to the 64 innermost calls.
    std::array<void*, 64> calls{};
    const int count = backtrace(calls.data(), static_cast<int>(calls.size()));
    // backtrace_symbols allocates the pointers and their texts as one block, so a single free
    // releases both. It gives null on failure, which becomes an empty text.
    const std::unique_ptr<char*, void (*)(void*)> names(backtrace_symbols(calls.data(), count), std::free);
    return names ? text::join({names.get(), names.get() + count}, "\n") : "";
}

int UtilsSystem::getAge(const CalendarDate& birth)
{
    const std::time_t now = runtime().clock().epochMillis() / 1000;
    std::tm today{};
    localtime_r(&now, &today);
    // Pairs compare the month first, then the day. For a birth on 15 June 2000, 14 June 2024 gives
    // 24 - 1 = 23, and the next day gives 24.
    const bool beforeBirthday =
        std::pair(today.tm_mon + 1, today.tm_mday) < std::pair(birth.month, birth.day);
    return today.tm_year + 1900 - birth.year - (beforeBirthday ? 1 : 0);
}

} // namespace glisk
