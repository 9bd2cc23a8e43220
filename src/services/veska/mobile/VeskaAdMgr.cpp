/*
 * Settles for each request whether an advertisement runs, with which driver and at what size, and
 * then puts it on screen. displayAd() checks the setting, has chooseDriver() pick the network and
 * bundles driver, callback and size for host(). host() tracks the display, opens the pop-up and
 * ties the loader's modal flag to it. The driver is not started here but by the pop-up, once that
 * is ready.
 */
#include "services/veska/mobile/VeskaAdMgr.hpp"

#include "framework/system/Config.hpp"
#include "framework/system/VornTracker.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/library/ClassScope.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/mobile/ChartboostMgr.hpp"
#include "services/veska/mobile/VeskaAdMobile.hpp"
#include "services/veska/mobile/VeskaAdMobileMgrAdMob.hpp"
#include "services/veska/mobile/VeskaAdMobileMgrChartboost.hpp"

namespace glisk {

VeskaAdMgr& VeskaAdMgr::getInstance()
{
    return runtime().state<VeskaAdMgr>();
}

void VeskaAdMgr::onGameStart()
{
    ChartboostMgr::getInstance().cacheInterstitial();
}

void VeskaAdMgr::displayAd(Callback callback, int gameWidth, int gameHeight)
{
    if (Config::get("adEnabled") != true) {
        if (callback)
            callback();
        return;
    }
    const VeskaLoader& veska = VeskaLoader::getInstance();
    auto driver = chooseDriver();
    // Raised after the choice, which reads the parity: the first request sees 0 and tries
    // Chartboost, the second sees 1 and takes AdMob. A request that fell back to AdMob uses up
    // Chartboost's turn as well.
    ++m_count;
    host({.mgr = std::move(driver),
          .callback = std::move(callback),
          .gameW = gameWidth == -1 ? veska.savGameWidth() : gameWidth,
          .gameH = gameHeight == -1 ? veska.savGameHeight() : gameHeight});
}

// The two networks take turns, and AdMob steps in when Chartboost has nothing ready.
Ref<VeskaAdMobileMgr> VeskaAdMgr::chooseDriver() const
{
    if (m_count % 2 == 0) {
        if (ChartboostMgr::getInstance().hasCachedInterstitial())
            return make<VeskaAdMobileMgrChartboost>();
        VeskaLoader::getInstance().trackEvent(VornTrackerCategory::AD, "unavailable",
                                              ChartboostMgr::TRACKING_ID);
    }
    return make<VeskaAdMobileMgrAdMob>();
}

void VeskaAdMgr::host(VeskaAdMobileData data)
{
    VeskaLoader& veska = VeskaLoader::getInstance();
    // Read while data still holds the driver, because setAd() below takes it over.
    const std::string network(data.mgr->getRegieId());
    veska.trackPage("Ad_" + network);
    veska.trackEvent(VornTrackerCategory::AD, "display", network);

    const auto popUp = runtime().classes().create<VeskaAdMobile>(VeskaAdMobile::SYMBOL);
    popUp->setAd(std::move(data));
    // Clearing the flag on removal from the stage covers each way the pop-up may go, not just a
    // regular close.
    popUp->addEventListener(Event::REMOVED_FROM_STAGE, {&veska, [&veska] { veska.setModalPopUp(false); }});
    veska.addVeskaPopUp(popUp, 1, false, true);
    veska.setModalPopUp(true);
}

void VeskaAdMgr::displayAdOnCancelFB(const Callback& callback, int, int)
{
    if (callback)
        callback();
}

void VeskaAdMgr::displayAddOnStart(int, int) {}

} // namespace glisk
