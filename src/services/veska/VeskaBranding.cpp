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
    VeskaLoader& veska = VeskaLoader::getInstance();
    ViralAnimMgr& intro = ViralAnimMgr::getInstance();
    // With clips, it is a click on one of them that asks.
    if (veska.isMobileWeb() && !intro.hasAnim())
        veska.changeStageDisplayState();
    intro.addEventListener(ViralEvent::ALL_ANIM_FINISH, {this, &VeskaBranding::onIntroFinished});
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
    intro.removeEventListener(ViralEvent::ALL_ANIM_FINISH, {this, &VeskaBranding::onIntroFinished});
    const auto clip = intro.getCurAnim();
    if (!clip || !veska.isMobileWeb() || veska.getStage().isFullScreen()) {
        launch();
        return;
    }
    veska.getStage().addEventListener(Event::FULL_SCREEN, {this, &VeskaBranding::onFullScreen});
    clip->showFullScreenIndication(ExtendedLocale::loadString("IDS_FULLSCREEN_MOBILE").text);
}

void VeskaBranding::onFullScreen()
{
    VeskaLoader::getInstance().getStage().removeEventListener(Event::FULL_SCREEN,
                                                              {this, &VeskaBranding::onFullScreen});
    launch();
}

void VeskaBranding::launch()
{
    if (const auto onLaunch = std::exchange(m_onLaunch, nullptr))
        onLaunch();
}

} // namespace glisk
