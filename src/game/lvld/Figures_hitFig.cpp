/*
 * Shows a dot's state by the frame of its colour clip: 2, 3 or 4 while it is next, for Crash, Bad
 * or Good, and 5 once passed.
 */
#include "game/lvld/Figures_hitFig.hpp"

namespace glisk {
namespace {

constexpr int FIRST_LANDING_FRAME = 2;
constexpr int PASSED_FRAME = 5;

} // namespace

void Figures_hitFig::construct()
{
    MovieClip::construct();
    stop();
    // Hidden, but Figures still hit-tests it against the pointer.
    mcHit->setVisible(false);
}

void Figures_hitFig::showAsNext(Landing code)
{
    mcHitColor->gotoAndStop(FIRST_LANDING_FRAME + static_cast<int>(code));
}

void Figures_hitFig::showAsPassed()
{
    mcHitColor->gotoAndStop(PASSED_FRAME);
    play();
}

} // namespace glisk
