#include "runtime/time/Animation.hpp"

#include "runtime/time/Scheduler.hpp"

namespace glisk {

void Animation::play()
{
    if (m_over)
        return;
    m_playing = true;
    Scheduler::get().add(ref(this));
}

void Animation::kill()
{
    m_playing = false;
    m_over = true;
    m_onComplete = nullptr;
}

void Animation::seek(double seconds)
{
    // Frame times add up with rounding errors, which must not cost a whole extra frame.
    constexpr double SLACK = 1e-9;
    if (m_over)
        return;

    const auto self = ref(this);
    const bool ended = seconds + SLACK >= totalDuration();
    m_elapsed = ended ? totalDuration() : seconds;
    show(m_elapsed);
    if (!ended)
        return;

    const auto callback = std::exchange(m_onComplete, nullptr);
    kill();
    if (callback)
        callback();
}

} // namespace glisk
