/*
 * Carries an opening or closing animation from one helmet to the next. Each new instance records
 * itself as the latest and, if the previous one was still mid-animation, takes over its state one
 * frame further on.
 */
#include "game/lvld/PersoHelmet.hpp"

#include "runtime/Runtime.hpp"

namespace glisk {
namespace {

struct LatestHelmet
{
    Ref<PersoHelmet> helmet;
};

} // namespace

Ref<PersoHelmet> PersoHelmet::getInstance()
{
    return runtime().state<LatestHelmet>().helmet;
}

void PersoHelmet::construct()
{
    UIStateContener::construct();
    const auto previous = std::exchange(runtime().state<LatestHelmet>().helmet, ref(this));
    const auto animation = previous ? previous->getStateClip() : nullptr;
    if (animation && !animation->isOnLastFrame()) {
        m_carriedFrame = animation->currentFrame() + 1;
        setState(previous->getStateName());
    } else {
        setState(NORMAL);
    }
}

bool PersoHelmet::setState(std::string_view state)
{
    const bool changed = UIStateContener::setState(state);
    // Used once: later states start at frame 1 again, and NORMAL does so even on a handover.
    const int carriedFrame = std::exchange(m_carriedFrame, 1);
    getStateClip()->gotoAndPlay(state == NORMAL ? 1 : carriedFrame);
    return changed;
}

int PersoHelmet::checkNextFrame()
{
    const auto animation = getStateClip();
    const int framesLeft = animation->totalFrames() - animation->currentFrame();
    if (framesLeft == 0 && getStateName() != NORMAL)
        setState(NORMAL);
    // Still 0 on the call that switches to NORMAL, since it was counted before.
    return framesLeft;
}

} // namespace glisk
