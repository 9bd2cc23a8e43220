/*
 * Drives an AdMob advertisement in two phases of listening: first for its arrival or failure, then
 * for whatever ends it. The wrapper sends the events, and the base adds the tracking, the time-out
 * and the closing of the view.
 */
#include "services/veska/mobile/VeskaAdMobileMgrAdMob.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/events/InputEvents.hpp"
#include "services/veska/mobile/AdMobMgr.hpp"
#include "services/veska/mobile/VeskaAdMobileInterS.hpp"

namespace glisk {

std::string_view VeskaAdMobileMgrAdMob::getRegieId() const
{
    return AdMobMgr::TRACKING_ID;
}

void VeskaAdMobileMgrAdMob::initialize(VeskaAdMobileInterS& view)
{
    // Comes first because it starts the time-out. Waiting mode hides the exit button, so without a
    // wrapper the time-out is what closes the view.
    VeskaAdMobileMgr::initialize(view);
    view.setModeWaiting();
    m_wrapper = AdMobMgr::create();
    if (!m_wrapper)
        return;
    networkListeners.add(*m_wrapper, VeskaAdMobileMgrEvent::AD_RECEIVED,
                         {this, &VeskaAdMobileMgrAdMob::onAdReadyComplete});
    networkListeners.add(*m_wrapper, VeskaAdMobileMgrEvent::RECEIVE_FAILED,
                         {this, &VeskaAdMobileMgrAdMob::onError});
    m_wrapper->showAdd(AdMobMgr::TYPE_IAB_MRECT);
}

void VeskaAdMobileMgrAdMob::onAdReadyComplete(const Event* event)
{
    // Set before the base call, which applies it to the view.
    targetMode = m_wrapper->isInterstitial() ? TargetMode::Invisible : TargetMode::Display;
    VeskaAdMobileMgr::onAdReadyComplete(event);
    // Ends the first phase. A further arrival would otherwise be tracked as another success and
    // add the listeners below a second time.
    networkListeners.clear();
    networkListeners.add(*m_wrapper, VeskaAdMobileMgrEvent::CLICK_AD,
                         {this, &VeskaAdMobileMgrAdMob::onClickOnAd});
    networkListeners.add(*m_wrapper, VeskaAdMobileMgrEvent::CLOSE_AD,
                         {this, &VeskaAdMobileMgrAdMob::onClickExit});
    networkListeners.add(runtime().stage(), MouseEvent::CLICK, {this, &VeskaAdMobileMgrAdMob::onClickExit});
}

void VeskaAdMobileMgrAdMob::onClickExit(const Event* event)
{
    // Closing the view runs destroy() inside this call. That leaves m_wrapper set, so the wrapper
    // can still be used afterwards.
    VeskaAdMobileMgr::onClickExit(event);
    if (m_wrapper)
        m_wrapper->destroyAd();
}

void VeskaAdMobileMgrAdMob::destroy()
{
    if (m_wrapper)
        m_wrapper->destroy();
    VeskaAdMobileMgr::destroy();
}

} // namespace glisk
