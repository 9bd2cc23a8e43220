/*
 * Shows an iAd interstitial if one is available, and a banner otherwise. showAd() makes the
 * choice, onTimeOut() relies on it, and closeAd() ends the relays and releases the network.
 */
#include "services/veska/mobile/IAdMgr.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/outside/AdNetworks.hpp"
#include "runtime/outside/OutsideServices.hpp"

namespace glisk {
namespace {

constexpr const char* BANNER_POSITION = "bottom";
constexpr int BANNER_STYLE = 3;

} // namespace

Ref<IAdMgr> IAdMgr::create()
{
    IAd* network = runtime().outside().find<IAd>();
    // Null also when the network exists but is not available.
    return network && network->isAvailable() ? make<IAdMgr>(*network) : nullptr;
}

bool IAdMgr::isInterstitialAvailable() const
{
    return m_network.isInterstitialAvailable();
}

void IAdMgr::showAd()
{
    m_showing = true;
    // Remembered, as availability may have changed by the time onTimeOut() has to cancel the right
    // kind of action.
    m_interstitial = isInterstitialAvailable();
    if (m_interstitial) {
        // Finishing the action and unloading both become CLOSE_AD, so a listener must bear it
        // twice.
        translate(m_network, {{IAd::INTERSTITIAL_ACTION_BEGUN, AdEvent::CLICK_AD},
                              {IAd::INTERSTITIAL_ACTION_FINISHED, AdEvent::CLOSE_AD},
                              {IAd::INTERSTITIAL_LOADED, AdEvent::AD_RECEIVED},
                              {IAd::INTERSTITIAL_UNLOADED, AdEvent::CLOSE_AD},
                              {IAd::INTERSTITIAL_FAILED, AdEvent::RECEIVE_FAILED}});
        m_network.showInterstitial();
    } else {
        translate(m_network, {{IAd::BANNER_ACTION_BEGUN, AdEvent::CLICK_AD},
                              {IAd::BANNER_ACTION_FINISHED, AdEvent::CLOSE_AD},
                              {IAd::BANNER_LOADED, AdEvent::AD_RECEIVED},
                              {IAd::BANNER_FAILED, AdEvent::RECEIVE_FAILED}});
        m_network.showBanner(BANNER_POSITION, BANNER_STYLE);
    }
}

// May be called again, or without showAd(): m_showing allows a removal only after a showing, and
// m_released allows a single release.
void IAdMgr::closeAd()
{
    // Stopped first, so that outcomes caused by the removal are not reported.
    stopTranslating();
    if (std::exchange(m_showing, false))
        m_network.removeBanner();
    if (!std::exchange(m_released, true))
        m_network.release();
}

void IAdMgr::onTimeOut()
{
    if (m_interstitial)
        m_network.cancelInterstitialAction();
    else
        m_network.cancelBannerAction();
}

} // namespace glisk
