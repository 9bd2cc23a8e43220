#pragma once

#include "runtime/core/Object.hpp"

#include <vector>

namespace glisk {

class Animation;
class EventDispatcher;
class MovieClip;
class Timer;

/// Everything that a frame moves on, in the frame's fixed order. Internal to the runtime: things enter
/// by themselves when they start, and drop out once they have stopped.
class Scheduler
{
public:
    static Scheduler& get();

    void add(Ref<Timer> timer);
    void add(Ref<Animation> animation);
    void add(const Ref<MovieClip>& clip);
    void addFrameListener(const Ref<EventDispatcher>& dispatcher);

    void runFrame();

private:
    void runTimers();
    void runAnimations();
    void advanceTimelines();
    void runFrameListeners();
    void runFrameScripts();

    std::vector<Ref<Timer>> m_timers;
    std::vector<Ref<Animation>> m_animations;
    std::vector<Weak<MovieClip>> m_clips;
    std::vector<Weak<EventDispatcher>> m_frameListeners;
};

} // namespace glisk
