/*
 * Time that stands still until advance is called. The epoch time is the start epoch plus the same
 * count, so both readings move in step.
 */
#pragma once

#include "runtime/time/Clock.hpp"

#include <atomic>

namespace glisk {

class VirtualClock final : public Clock
{
public:
    /// 15 January 2026, noon UTC.
    static constexpr std::int64_t DEFAULT_EPOCH = 1'768'478'400'000;

    // Fixes the epoch time at count zero: with a start of 5000, advance(250) makes epochMillis
    // 5250 and millis 250.
    explicit VirtualClock(std::int64_t startEpochMillis = DEFAULT_EPOCH) : m_startEpoch(startEpochMillis) {}

    void advance(std::int64_t millis) { m_millis += millis; }

    std::int64_t millis() const override { return m_millis; }
    std::int64_t epochMillis() const override { return m_startEpoch + m_millis; }
    bool isVirtual() const override { return true; }

private:
    std::int64_t m_startEpoch;
    // Atomic, so that one thread may read while another advances it.
    std::atomic<std::int64_t> m_millis = 0;
};

} // namespace glisk
