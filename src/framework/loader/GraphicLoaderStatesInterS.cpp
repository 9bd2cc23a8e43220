/*
 * Shows the bar's progress as a clip frame and a percentage. On each frame one update method first
 * tests for the end, then moves the clip and refreshes the text.
 */
#include "framework/loader/GraphicLoaderStatesInterS.hpp"

#include "framework/loader/GraphicLoaderStates.hpp"
#include "runtime/core/Numbers.hpp"

namespace glisk {

void GraphicLoaderStatesInterS::construct()
{
    UIInteractiveState::construct();
    checkUpdateText(0);
}

void GraphicLoaderStatesInterS::updateFullAnim()
{
    if (testEndAnim())
        return;
    // One frame at most for each call, and never backward when the target falls behind.
    if (mcAnim->currentFrame() < getTargetProgressFrame())
        mcAnim->nextFrame();
    checkUpdateText();
}

void GraphicLoaderStatesInterS::updateDirect()
{
    if (testEndAnim())
        return;
    mcAnim->gotoAndStop(getTargetProgressFrame());
    checkUpdateText(progress());
}

void GraphicLoaderStatesInterS::checkUpdateText(double fraction)
{
    // Frame 30 of 120 gives 0.25, shown as "25%".
    if (fraction < 0)
        fraction = static_cast<double>(mcAnim->currentFrame()) / mcAnim->totalFrames();
    if (txtPercent)
        txtPercent->setText(numberToString(roundHalfUp(fraction * 100)) + "%");
}

bool GraphicLoaderStatesInterS::testEndAnim()
{
    // The last frame alone is not enough when there is a text: at 0.96 a clip of 10 frames already
    // rounds to frame 10, while the text says "96%".
    if (!mcAnim->isOnLastFrame() || (txtPercent && txtPercent->text() != "100%"))
        return false;
    if (const auto bar = contener<GraphicLoaderStates>())
        bar->endProgressAnim();
    return true;
}

int GraphicLoaderStatesInterS::getTargetProgressFrame() const
{
    // Frames count from 1, so a progress of 0 still gives frame 1.
    return std::max(1, toInt(roundHalfUp(mcAnim->totalFrames() * progress())));
}

double GraphicLoaderStatesInterS::progress() const
{
    const auto bar = contener<GraphicLoaderStates>();
    return bar ? bar->getProgress() : 0;
}

} // namespace glisk
