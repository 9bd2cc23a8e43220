/*
 * Keeps a due time on the runtime's clock: start and setDelay set it, and update compares it with
 * the time given, moves it on and sends the events.
 */
#include "runtime/time/Timer.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/time/Scheduler.hpp"

#include <algorithm>

namespace glisk {

Ref<Timer> Timer::after(double delay, Listener listener)
{
    auto timer = make<Timer>(delay, 1);
    timer->addEventListener(TIMER, listener);
    timer->start();
    return timer;
}

void Timer::start()
{
    // Starting a running timer changes nothing, not even its due time.
    if (m_running)
        return;
    m_running = true;
    setDelay(m_delay);
    Scheduler::get().add(ref(this));
}

void Timer::stop()
{
    m_running = false;
}

void Timer::reset()
{
    stop();
    m_count = 0;
}

void Timer::setDelay(double delay)
{
    m_delay = delay;
    m_due = static_cast<double>(runtime().now()) + delay;
}

// With a delay of 100 and a due time of 1000, a call at 1030 makes the next due time 1100, but one
// at 1250 makes it 1350.
void Timer::update(std::int64_t now)
{
    const auto time = static_cast<double>(now);
    if (!m_running || time < m_due)
        return;

    // Counting from the due time keeps the rhythm; after a stall, missed periods are dropped.
    m_due = m_due + m_delay > time ? m_due + m_delay : time + m_delay;
    const bool last = ++m_count >= m_repeatCount && m_repeatCount > 0;
    // Settled before the dispatch, so that listeners of the last TIMER already see the timer
    // stopped.
    m_running = !last;
    dispatchEvent(Event(TIMER));
    if (last)
        dispatchEvent(Event(TIMER_COMPLETE));
}

} // namespace glisk
