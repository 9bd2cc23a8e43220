/*
 * Holds a clip still until start(), centres it when it reaches the stage, and reports the end of
 * its animation as an event. Leaving the stage drops the references to its children, so an
 * instance serves for one stay on the stage.
 */
#include "services/viral/ViralAnimStart.hpp"

#include "framework/utils/UtilsMovieClip.hpp"
#include "framework/utils/UtilsSystem.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/text/TextField.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/viral/events/ViralEvent.hpp"

namespace glisk {

void ViralAnimStart::construct()
{
    Sprite::construct();
    UtilsMovieClip::recursiveStop(*this);
    // The hint only leaves the display; the reference is kept so that showFullScreenIndication()
    // can add it again.
    if (mcMobileFS)
        mcMobileFS->removeFromParent();
    UtilsMovieClip::addAnimEndListener(*mcAnim, guarded(this, &ViralAnimStart::endAnim));
    addEventListener(Event::ADDED_TO_STAGE, {this, &ViralAnimStart::center});
    addEventListener(Event::REMOVED_FROM_STAGE, {this, &ViralAnimStart::destroy});
}

void ViralAnimStart::start()
{
    const auto anim = mcAnim.get();
    if (UtilsSystem::isLocal()) {
        // Reaching the last frame sets off the end listener, so the animation is skipped.
        anim->gotoAndStop(anim->totalFrames());
        return;
    }
    const VeskaLoader& veska = VeskaLoader::getInstance();
    if (veska.isMobileApp() || veska.isMobileWeb())
        anim->gotoAndPlay(MOBILE_FIRST_FRAME);
    else
        anim->play();
}

void ViralAnimStart::center()
{
    // The background is measured, not the whole clip. On a stage 800 wide, with the clip at 0 and
    // a background 600 wide starting at 30, x becomes 0 + 100 - 30 = 70, which leaves 100 on each
    // side.
    const Rect background = mcFond->globalBounds();
    setPosition({x() + (stage()->stageWidth() - background.width) / 2 - background.x,
                 y() + (stage()->stageHeight() - background.height) / 2 - background.y});
}

void ViralAnimStart::endAnim()
{
    // The stop comes before the event, since a listener may remove the clip and so run destroy().
    UtilsMovieClip::recursiveStop(*this);
    dispatchEvent(ViralEvent(ViralEvent::BRAND_ANIM_END));
}

void ViralAnimStart::showFullScreenIndication(const std::string& text)
{
    if (!mcMobileFS)
        return;
    addChild(mcMobileFS.get());
    mcAnim->removeFromParent();
    mcMobileFS->get<TextField>("txtEnlarge")->setText(text);
    UtilsMovieClip::recursivePlay(*mcMobileFS);
}

void ViralAnimStart::destroy()
{
    UtilsMovieClip::recursiveStop(*this);
    mcAnim.reset();
    mcFond.reset();
    mcMobileFS.reset();
}

} // namespace glisk
