/*
 * Keeps entries with absolute start times and shows each one that has begun at its own local time;
 * a callback is the completion of a tween without length.
 */
#include "runtime/time/TweenTimeline.hpp"

#include "runtime/time/Tween.hpp"

#include <algorithm>

namespace glisk {

void TweenTimeline::append(Ref<Animation> animation, double gap)
{
    // With an end of 2 and a gap of -0.5 the entry starts at 1.5; if it lasts 0.2, the end stays
    // at 2.
    const double start = std::max(0.0, m_end + gap);
    m_end = std::max(m_end, start + animation->totalDuration());
    m_entries.emplace_back(start, std::move(animation));
}

void TweenTimeline::appendCallback(std::function<void()> callback, double gap)
{
    auto instant = make<Tween>(0.0);
    instant->onComplete(std::move(callback));
    append(std::move(instant), gap);
}

void TweenTimeline::show(double seconds)
{
    // Loops over a copy, since a callback may append to m_entries meanwhile.
    for (const auto& [start, animation] : std::vector(m_entries)) {
        if (start <= seconds && !isOver())
            animation->seek(seconds - start);
    }
}

} // namespace glisk
