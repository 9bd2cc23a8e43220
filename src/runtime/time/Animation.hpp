#pragma once

#include "runtime/core/Object.hpp"

namespace glisk {

/// Something that unfolds over seconds. Once played, the runtime moves it on each frame and keeps it
/// alive until it ends or is killed.
class Animation : public Object
{
public:
    void play();
    /// Stops for good, without the completion callback.
    void kill();
    bool isPlaying() const { return m_playing; }

    /// Called once, when the end is reached.
    void onComplete(std::function<void()> callback) { m_onComplete = std::move(callback); }

    /// Seconds from play() to the end, any delay included.
    virtual double totalDuration() const = 0;
    /// Shows the animation as it is that many seconds after play().
    void seek(double seconds);

protected:
    virtual void show(double seconds) = 0;
    bool isOver() const { return m_over; }

private:
    friend class Scheduler;

    std::function<void()> m_onComplete;
    double m_elapsed = 0;
    bool m_playing = false;
    bool m_over = false;
};

} // namespace glisk
