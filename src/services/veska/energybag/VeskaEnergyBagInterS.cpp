/*
 * Shows the energy articles and counts down to the moment when regeneration has supplied enough.
 * initialize stores the needs, fills the items and starts the clock; after that a shop update
 * fills the items again and a timer refreshes the countdown. On destruction the needs go back to
 * the loader for a new energy check.
 */
#include "services/veska/energybag/VeskaEnergyBagInterS.hpp"

#include "framework/loader/LoadingMgr.hpp"
#include "framework/text/ExtendedTextField.hpp"
#include "framework/utils/UtilsString.hpp"
#include "runtime/time/Timer.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/VeskaProfile.hpp"
#include "services/veska/VeskaShopMgr.hpp"
#include "services/veska/energybag/VeskaEnergyBag.hpp"
#include "services/veska/energybag/VeskaEnergyBagItemStates.hpp"

#include <algorithm>
#include <fmt/core.h>

namespace glisk {

void VeskaEnergyBagInterS::initialize(const Value& stats)
{
    PopUpContentInterS::initialize();
    m_stats = stats;
    initItems();
    startCountdown();
    VeskaLoader::getInstance().addEventListener(VeskaLoaderEvent::SHOP_UPDATE,
                                                {this, &VeskaEnergyBagInterS::initItems});
}

void VeskaEnergyBagInterS::initItems()
{
    VeskaLoader& loader = VeskaLoader::getInstance();
    const bool hasVideo = loader.askHasOfferVideoAvailable();
    // The position in ARTICLES picks the button, so the second id, VIDEO_ARTICLE, goes to
    // btnItem1, the only one that can carry the video offer.
    for (int i = 0; const std::string_view id : VeskaEnergyBag::ARTICLES) {
        const auto item = get<VeskaEnergyBagItemStates>(fmt::format("btnItem{}", i++));
        const auto article = loader.shopMgr->getVeskaShopArticle(id);
        item->setVisible(article.has_value());
        if (article)
            item->initialize(VeskaShopModuleItemLabelDatas{*article, LoadingMgr::getInstance(),
                                                           hasVideo && id == VeskaEnergyBag::VIDEO_ARTICLE});
    }
}

void VeskaEnergyBagInterS::startCountdown()
{
    VeskaProfile& profile = *VeskaLoader::getInstance().profile;
    // Without regeneration there is no moment to count down to, so dashes are shown and m_timer
    // stays null.
    if (!profile.getEnergyMgr().regenerates())
        return ExtendedTextField::setTextToSprite(*txtTimeWaiting, "--:--:--");

    m_startTime = profile.getDayTime();
    m_waitingTime = profile.getEnergyMgr().getWaitingTime(m_stats, m_startTime);
    m_timer = make<Timer>(REFRESH_OFFSET);
    m_timer->addEventListener(Timer::TIMER, {this, &VeskaEnergyBagInterS::updateCountdown});
    m_timer->start();
    updateCountdown();
}

void VeskaEnergyBagInterS::updateCountdown()
{
    // Measured from the start time rather than summed per tick, so late timer events add no drift.
    // A wait of 90 with 100 elapsed gives 0, not -10.
    const int elapsed = VeskaLoader::getInstance().profile->getDayTime() - m_startTime;
    const int remaining = std::max(0, m_waitingTime - elapsed);
    // The text is set only when the remaining time has changed since the last tick.
    if (std::exchange(m_shownTime, remaining) != remaining)
        ExtendedTextField::setTextToSprite(*txtTimeWaiting,
                                           UtilsString::durationToString(remaining, "h:m:s", "", " ", true));
}

void VeskaEnergyBagInterS::destroy()
{
    // The needs are taken out before the base teardown and checked after it, so that the check,
    // which may start the run, comes last. The exchange also keeps a second call from asking
    // again.
    const Value stats = std::exchange(m_stats, {});
    PopUpContentInterS::destroy();
    if (stats.isSet())
        VeskaLoader::getInstance().askHasEnoughEnergy(stats, false);
}

void VeskaEnergyBagInterS::destroyState()
{
    if (const auto timer = std::exchange(m_timer, nullptr))
        timer->stop();
    VeskaLoader::getInstance().removeEventListener(VeskaLoaderEvent::SHOP_UPDATE,
                                                   {this, &VeskaEnergyBagInterS::initItems});
    PopUpContentInterS::destroyState();
}

} // namespace glisk
