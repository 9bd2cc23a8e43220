/*
 * Takes the end of the intro as the signal to launch, either at once or after a change to full
 * screen. Call prepare before play: it stores the callback and adds the listener that an intro
 * without clips needs immediately.
 */
#include "services/veska/VeskaBranding.hpp"

#include "framework/lang/ExtendedLocale.hpp"
#include "runtime/display/Stage.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/viral/ViralAnimMgr.hpp"
#include "services/viral/ViralAnimStart.hpp"
#include "services/viral/events/ViralEvent.hpp"

namespace glisk {

void VeskaBranding::prepare(std::function<void()> onLaunch)
{
    m_onLaunch = std::move(onLaunch);
    ViralAnimMgr::getInstance().addEventListener(ViralEvent::ALL_ANIM_FINISH,
                                                 {this, &VeskaBranding::onIntroFinished});
}

void VeskaBranding::play()
{
    if (!std::exchange(m_started, true))
        ViralAnimMgr::getInstance().startAllAnim();
}

void VeskaBranding::onIntroFinished()
{
    VeskaLoader& veska = VeskaLoader::getInstance();
    ViralAnimMgr& intro = ViralAnimMgr::getInstance();
    // Removed first, so that a later run of the animations does not come back here.
    intro.removeEventListener(ViralEvent::ALL_ANIM_FINISH, {this, &VeskaBranding::onIntroFinished});
    const auto clip = intro.getCurAnim();
    // Without a clip there is nothing to show the full-screen hint on, so the launch goes ahead.
    if (!clip || !veska.isMobileWeb() || veska.getStage().isFullScreen()) {
        launch();
        return;
    }
    m_waitsForFullScreen = true;
    clip->showFullScreenIndication(ExtendedLocale::loadString("IDS_FULLSCREEN_MOBILE").text);
}

void VeskaBranding::onFullScreen()
{
    // Display changes before the intro ends, or after the launch, find the flag false.
    if (std::exchange(m_waitsForFullScreen, false))
        launch();
}

void VeskaBranding::launch()
{
    // Emptied before the call, so the callback runs once even if it leads back here.
    if (const auto onLaunch = std::exchange(m_onLaunch, nullptr))
        onLaunch();
}

} // namespace glisk
