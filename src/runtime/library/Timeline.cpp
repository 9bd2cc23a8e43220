/*
 * Works out a property's value at a frame by easing between the keys around it, and tells whether
 * a frame stops the timeline.
 */
#include "runtime/library/Timeline.hpp"

#include <algorithm>
#include <cmath>

namespace glisk {

double Track::valueAt(int frame) const
{
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.begin())
        return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end())
        return last.value;
    // Keys at frames 1 and 11 give frame 6 the fraction 5 / 10 = 0.5 before easing.
    return std::lerp(last.value, next->value,
                     ease(last.curve, double(frame - last.frame) / (next->frame - last.frame)));
}

bool Timeline::stopsAt(int frame) const
{
    return std::ranges::any_of(actions, [frame](const FrameAction& action) {
        return action.frame == frame && action.kind == FrameAction::Kind::Stop;
    });
}

} // namespace glisk
