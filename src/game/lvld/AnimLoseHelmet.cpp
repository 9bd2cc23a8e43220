/*
 * Hides itself when built and again from a script on its last frame, so show() only has to rewind
 * and play.
 */
#include "game/lvld/AnimLoseHelmet.hpp"

namespace glisk {

void AnimLoseHelmet::construct()
{
    MovieClip::construct();
    hide();
    setFrameScript(totalFrames(), guarded(this, &AnimLoseHelmet::hide));
}

void AnimLoseHelmet::show()
{
    setVisible(true);
    gotoAndPlay(1);
}

void AnimLoseHelmet::hide()
{
    setVisible(false);
    stop();
}

} // namespace glisk
