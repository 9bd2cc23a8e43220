/*
 * Two separate time sources: a steady one counted from construction, which never steps back, and
 * the wall clock since the epoch, which can jump when the system time is changed.
 */
#pragma once

#include "runtime/time/Clock.hpp"

#include <chrono>

namespace glisk {

class SystemClock final : public Clock
{
public:
    std::int64_t millis() const override { return toMillis(std::chrono::steady_clock::now() - m_start); }
    std::int64_t epochMillis() const override
    {
        return toMillis(std::chrono::system_clock::now().time_since_epoch());
    }
    bool isVirtual() const override { return false; }

private:
    // The cast drops the fraction: 1.9 ms gives 1.
    static std::int64_t toMillis(std::chrono::nanoseconds time)
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(time).count();
    }

    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

} // namespace glisk
