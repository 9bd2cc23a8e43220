/*
 * Indexes a clip's labels when it is constructed, and runs a callback once a given frame is shown.
 */
#include "framework/templates/VornMovieClip.hpp"

#include "framework/utils/UtilsMovieClip.hpp"

namespace glisk {

void VornMovieClip::construct()
{
    MovieClip::construct();
    mapLabels = UtilsMovieClip::getMapLabels(*this);
}

void VornMovieClip::loadFrame(const FrameRef& frame, std::function<void()> callback, MovieClip* clip)
{
    MovieClip& target = clip ? *clip : *this;
    const int number = UtilsMovieClip::frameNumber(target, frame);
    if (number == target.currentFrame()) {
        callback();
        return;
    }
    // The script goes in before the jump, so that arriving on the frame finds it.
    target.setFrameScript(number, std::move(callback));
    target.gotoAndStop(number);
}

} // namespace glisk
