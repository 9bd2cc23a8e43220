/*
 * Holds the network's session and shows interstitials that were cached beforehand. After showAd(),
 * the caller ends the advertisement with onCloseAd(), which also prepares the next one.
 */
#include "services/veska/mobile/ChartboostMgr.hpp"

#include "framework/system/Config.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/outside/AdNetworks.hpp"
#include "runtime/outside/OutsideServices.hpp"

namespace glisk {

ChartboostMgr& ChartboostMgr::getInstance()
{
    return runtime().state<ChartboostMgr>();
}

void ChartboostMgr::construct()
{
    AdNetworkWrapper::construct();
    m_network = runtime().outside().find<Chartboost>();
    if (m_network) {
        m_network->startSession(Config::get("chartboostAppID").toString(),
                                Config::get("chartboostAppSignature").toString());
    }
}

// Neither outcome needs handling: hasCachedInterstitial() is asked when an advertisement is due.
void ChartboostMgr::cacheInterstitial()
{
    if (m_network)
        m_network->cacheInterstitial();
}

bool ChartboostMgr::hasCachedInterstitial() const
{
    return m_network && m_network->hasCachedInterstitial();
}

void ChartboostMgr::showAd(std::function<void()> callback)
{
    // Stored before the network is checked, so onCloseAd() can run it after a failure too.
    m_callback = std::move(callback);
    // The failure is dispatched during this call, so listeners must already be in place.
    if (!m_network)
        return dispatchEvent(AdEvent(AdEvent::RECEIVE_FAILED));
    // DISMISSED and CLOSED both become CLOSE_AD, so it can come twice unless onCloseAd() has
    // stopped the relays.
    translate(*m_network, {{Chartboost::FAILED_TO_LOAD, AdEvent::RECEIVE_FAILED},
                           {Chartboost::DISMISSED, AdEvent::CLOSE_AD},
                           {Chartboost::CLICKED, AdEvent::CLICK_AD},
                           {Chartboost::CLOSED, AdEvent::CLOSE_AD}});
    m_network->showInterstitial();
}

void ChartboostMgr::onCloseAd()
{
    stopTranslating();
    cacheInterstitial();
    // Taken out before it runs, so it runs once and may itself call showAd() with a new callback.
    if (const auto callback = std::exchange(m_callback, nullptr))
        callback();
}

} // namespace glisk
