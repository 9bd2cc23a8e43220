/*
 * Each track pairs a getter with a setter. The first show past the delay reads the getter and
 * stores the start; later ones interpolate from that stored value, so outside changes are
 * overwritten.
 */
#include "runtime/time/Tween.hpp"

#include "runtime/display/DisplayObject.hpp"

#include <cmath>

namespace glisk {

Tween& Tween::to(DisplayObject& object, Property property, double target)
{
    // Held weakly, so that the track does not keep the object alive; once it is gone, the value
    // reads as 0.
    const auto get = [weak = Weak<DisplayObject>(ref(&object)), property] {
        const auto alive = weak.lock();
        return alive ? getProperty(*alive, property) : 0.0;
    };
    return to(get,
              guarded(&object, [&object, property](double value) { setProperty(object, property, value); }),
              target);
}

Tween& Tween::to(std::function<double()> get, std::function<void(double)> set, double target)
{
    m_tracks.push_back({std::move(get), std::move(set), target, std::nullopt});
    return *this;
}

void Tween::show(double seconds)
{
    if (seconds < m_delay)
        return;
    // Taking 1 at the end also avoids a division by zero when there is no duration.
    const double progress =
        seconds >= totalDuration() ? 1 : ease(m_curve, (seconds - m_delay) / (totalDuration() - m_delay));
    for (Track& track : m_tracks) {
        if (!track.start)
            track.start = track.get();
        track.set(std::lerp(*track.start, track.target, progress));
    }
}

} // namespace glisk
