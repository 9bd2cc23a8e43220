/*
 * Runs one iAd advertisement, subscribing to the wrapper's events in one go before asking it to
 * show. On an error or an exit the wrapper is closed before the view. Closing the view then leads
 * to destroy(), which closes the wrapper once more, and closeAd() allows that.
 */
#include "services/veska/mobile/VeskaAdMobileMgrIAd.hpp"

#include "services/veska/mobile/IAdMgr.hpp"
#include "services/veska/mobile/VeskaAdMobileInterS.hpp"

namespace glisk {

std::string_view VeskaAdMobileMgrIAd::getRegieId() const
{
    return IAdMgr::TRACKING_ID;
}

void VeskaAdMobileMgrIAd::initialize(VeskaAdMobileInterS& view)
{
    VeskaAdMobileMgr::initialize(view);
    view.setModeWaiting();
    m_wrapper = IAdMgr::create();
    if (!m_wrapper)
        return;
    networkListeners.add(*m_wrapper, VeskaAdMobileMgrEvent::CLICK_AD,
                         {this, &VeskaAdMobileMgrIAd::onClickOnAd});
    networkListeners.add(*m_wrapper, VeskaAdMobileMgrEvent::CLOSE_AD,
                         {this, &VeskaAdMobileMgrIAd::onClickExit});
    networkListeners.add(*m_wrapper, VeskaAdMobileMgrEvent::RECEIVE_FAILED,
                         {this, &VeskaAdMobileMgrIAd::onError});
    networkListeners.add(*m_wrapper, VeskaAdMobileMgrEvent::AD_RECEIVED,
                         {this, &VeskaAdMobileMgrIAd::onAdReadyComplete});
    // Decided before showAd(), since onAdReadyComplete() applies the mode as soon as the
    // advertisement arrives.
    targetMode = m_wrapper->isInterstitialAvailable() ? TargetMode::Invisible : TargetMode::Display;
    m_wrapper->showAd();
}

void VeskaAdMobileMgrIAd::onError(const Event* event)
{
    // Needs no null check: this handler is reached through the wrapper's own event.
    m_wrapper->closeAd();
    VeskaAdMobileMgr::onError(event);
}

void VeskaAdMobileMgrIAd::onClickExit(const Event* event)
{
    if (m_wrapper)
        m_wrapper->closeAd();
    VeskaAdMobileMgr::onClickExit(event);
}

void VeskaAdMobileMgrIAd::onTimeOut(const Event* event)
{
    // The base tracks the time-out and closes the view, and so the wrapper, before the wrapper
    // cancels what the player was doing. m_wrapper outlives destroy(), which makes the call below
    // possible.
    VeskaAdMobileMgr::onTimeOut(event);
    if (m_wrapper)
        m_wrapper->onTimeOut();
}

void VeskaAdMobileMgrIAd::destroy()
{
    if (m_wrapper)
        m_wrapper->destroy();
    VeskaAdMobileMgr::destroy();
}

} // namespace glisk
