/*
 * Moves everything that depends on time, once per runFrame(): timers, animations, timelines, frame
 * listeners and finally frame scripts. Timers and animations are held by strong references until
 * they stop, but clips and listeners by weak ones, so being listed does not keep those alive.
 * Handlers may change the lists, so most steps walk a copy. Clips are only pruned at the end of
 * runFrameScripts(), for timelines and scripts alike.
 */
#include "runtime/time/Scheduler.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/time/Animation.hpp"
#include "runtime/time/Timer.hpp"

#include <algorithm>

namespace glisk {
namespace {

template <class T>
void addOnce(std::vector<Ref<T>>& list, Ref<T> item)
{
    if (std::ranges::find(list, item) == list.end())
        list.push_back(std::move(item));
}

} // namespace

Scheduler& Scheduler::get()
{
    return runtime().state<Scheduler>();
}

void Scheduler::add(Ref<Timer> timer)
{
    addOnce(m_timers, std::move(timer));
}

void Scheduler::add(Ref<Animation> animation)
{
    addOnce(m_animations, std::move(animation));
}

void Scheduler::add(const Ref<MovieClip>& clip)
{
    // Does not look for duplicates: a clip listed twice would advance twice a frame.
    m_clips.push_back(clip);
}

void Scheduler::addFrameListener(const Ref<EventDispatcher>& dispatcher)
{
    if (std::ranges::none_of(m_frameListeners, [&](const auto& known) { return known.lock() == dispatcher; }))
        m_frameListeners.push_back(dispatcher);
}

void Scheduler::runFrame()
{
    runTimers();
    runAnimations();
    advanceTimelines();
    runFrameListeners();
    runFrameScripts();
}

void Scheduler::runTimers()
{
    const auto now = runtime().now();
    for (const auto& timer : std::vector(m_timers))
        timer->update(now);
    std::erase_if(m_timers, [](const Ref<Timer>& timer) {
        // A count of 1 means that only this list still holds the timer. The loop's copy has to be
        // gone by now, or the count would be higher.
        const bool forgotten = timer.use_count() == 1 && !timer->hasEventListener(Timer::TIMER) &&
                               !timer->hasEventListener(Timer::TIMER_COMPLETE);
        return forgotten || !timer->running();
    });
}

void Scheduler::runAnimations()
{
    for (const auto& animation : std::vector(m_animations)) {
        // Asked again for each one, because an earlier callback in this pass may have killed it.
        // Time grows by a fixed step per frame, not by the clock.
        if (animation->isPlaying())
            runHandler("tween",
                       [&] { animation->seek(animation->m_elapsed + Runtime::FRAME_MILLIS / 1000.0); });
    }
    std::erase_if(m_animations, [](const auto& animation) { return !animation->isPlaying(); });
}

void Scheduler::advanceTimelines()
{
    for (const auto& weak : std::vector(m_clips)) {
        if (const auto clip = weak.lock())
            runHandler("timeline", [&] { clip->advance(); });
    }
}

void Scheduler::runFrameListeners()
{
    const Event tick(Event::ENTER_FRAME);
    for (const auto& weak : std::vector(m_frameListeners)) {
        if (const auto dispatcher = weak.lock())
            dispatcher->dispatchEvent(tick);
    }
    std::erase_if(m_frameListeners, [](const auto& weak) {
        const auto dispatcher = weak.lock();
        return !dispatcher || !dispatcher->hasEventListener(Event::ENTER_FRAME);
    });
}

void Scheduler::runFrameScripts()
{
    // By index, because a script may create clips whose first frame is due too.
    for (std::size_t i = 0; i < m_clips.size(); ++i) { // NOLINT(modernize-loop-convert)
        // Holds its own strong reference, so the clip survives its script even if the list is
        // reallocated.
        if (const auto clip = m_clips[i].lock())
            runHandler("timeline", [&] { clip->runFrameScript(); });
    }
    std::erase_if(m_clips, [](const auto& weak) {
        const auto clip = weak.lock();
        if (!clip)
            return true;
        clip->m_shown = true;
        // Keeps the flag in step with membership of the list: stopped clips and those of a single
        // frame leave it.
        clip->m_scheduled = clip->m_playing && clip->totalFrames() > 1;
        return !clip->m_scheduled;
    });
}

} // namespace glisk
