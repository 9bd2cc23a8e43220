#pragma once

#include "runtime/events/EventDispatcher.hpp"

#include <cstdint>

namespace glisk {

/// Sends TIMER every `delay` milliseconds, at most once a frame. The runtime keeps it alive while it runs;
/// one that nobody holds and nobody listens to any more stops by itself.
class Timer : public EventDispatcher
{
public:
    static constexpr EventType TIMER = "timer";
    static constexpr EventType TIMER_COMPLETE = "timerComplete";

    /// A `repeatCount` of 0 repeats for ever.
    explicit Timer(double delay, int repeatCount = 0) : m_delay(delay), m_repeatCount(repeatCount) {}

    /// A running one-shot timer.
    static Ref<Timer> after(double delay, Listener listener);

    void start();
    void stop();
    /// Stops, and counts from zero again.
    void reset();

    bool running() const { return m_running; }
    int currentCount() const { return m_count; }
    double delay() const { return m_delay; }
    /// A running timer starts its current period again.
    void setDelay(double delay);

private:
    friend class Scheduler;
    void update(std::int64_t now);

    double m_delay;
    int m_repeatCount;
    int m_count = 0;
    double m_due = 0;
    bool m_running = false;
};

} // namespace glisk
