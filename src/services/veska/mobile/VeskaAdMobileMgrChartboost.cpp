/*
 * Shows an interstitial that is already cached, so initialize() goes from the check to the ready
 * state in one call, without a waiting mode.
 */
#include "services/veska/mobile/VeskaAdMobileMgrChartboost.hpp"

#include "services/veska/mobile/ChartboostMgr.hpp"

namespace glisk {

std::string_view VeskaAdMobileMgrChartboost::getRegieId() const
{
    return ChartboostMgr::TRACKING_ID;
}

void VeskaAdMobileMgrChartboost::initialize(VeskaAdMobileInterS& view)
{
    VeskaAdMobileMgr::initialize(view);
    ChartboostMgr& wrapper = ChartboostMgr::getInstance();
    // Checked again although the driver was chosen on the same condition, because the pop-up has
    // opened in between.
    if (!wrapper.hasCachedInterstitial()) {
        track("unavailable");
        return closeView();
    }
    // A failure counts as a close.
    using AdEvent = VeskaAdMobileMgrEvent;
    // Subscribed before showAd(), so that an event sent during that call is heard.
    for (const EventType end : {AdEvent::CLOSE_AD, AdEvent::CLICK_AD, AdEvent::RECEIVE_FAILED})
        networkListeners.add(wrapper, end, {this, &VeskaAdMobileMgrChartboost::onClickExit});
    wrapper.showAd();
    targetMode = TargetMode::Invisible;
    onAdReadyComplete();
}

void VeskaAdMobileMgrChartboost::onClickExit(const Event* event)
{
    ChartboostMgr::getInstance().onCloseAd();
    VeskaAdMobileMgr::onClickExit(event);
}

} // namespace glisk
