/*
 * Jumps a component's clip to a frame and either stops or plays it there.
 */
#include "framework/templates/TimelineMove.hpp"

#include "runtime/core/Numbers.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/display/MovieClip.hpp"

namespace glisk {

void moveTimeline(Sprite* timeline, const std::string& action, const std::string& frame)
{
    const auto clip = as<MovieClip>(ref(timeline));
    if (!clip || frame.empty())
        return;
    // Only a frame made of digits is a number: "12" is frame 12, "12b" a label.
    const FrameRef place = text::isDigits(frame) ? FrameRef(toInt(parseNumber(frame))) : FrameRef(frame);
    if (action == "Stop")
        clip->gotoAndStop(place);
    else if (action == "Play")
        clip->gotoAndPlay(place);
}

} // namespace glisk
