/*
 * Carries one advertisement from initialize() to destroy(), with the view held weakly and a
 * time-out running beside it. An error, an exit and a time-out each track their action and then
 * close the view, which in turn destroys the driver. After that target() is null, so late reports
 * no longer touch the view.
 */
#include "services/veska/mobile/VeskaAdMobileMgr.hpp"

#include "framework/system/VornTracker.hpp"
#include "runtime/time/Timer.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/mobile/VeskaAdMobileInterS.hpp"

namespace glisk {

void VeskaAdMobileMgr::initialize(VeskaAdMobileInterS& view)
{
    VeskaLoader& veska = VeskaLoader::getInstance();
    m_lifecycleListeners.add(veska, VeskaLoaderEvent::APP_DEACTIVATE,
                             {this, &VeskaAdMobileMgr::onDeactivate});
    m_lifecycleListeners.add(veska, VeskaLoaderEvent::APP_REACTIVATE,
                             {this, &VeskaAdMobileMgr::onReactivate});
    setTarget(ref(&view));
    startTimeOut();
}

void VeskaAdMobileMgr::destroy()
{
    m_lifecycleListeners.clear();
    networkListeners.clear();
    clearTimeOut();
    setTarget(nullptr);
    // The view drops its reference right after this call, while a method such as onTimeOut() may
    // still be running further up the stack.
    retainForFrame(ref(this));
}

void VeskaAdMobileMgr::onWebViewComplete(const Event*)
{
    if (const auto view = target())
        view->setModeDisplay();
}

void VeskaAdMobileMgr::onError(const Event* event)
{
    track("error");
    closeView(event);
}

void VeskaAdMobileMgr::onAdReadyComplete(const Event*)
{
    track("success");
    showTargetMode();
}

void VeskaAdMobileMgr::onClickExit(const Event* event)
{
    track("close");
    // Keeps a click on the exit button from travelling on to the stage, where the AdMob driver
    // listens for clicks too.
    if (event)
        event->stopPropagation();
    closeView(event);
}

void VeskaAdMobileMgr::onDeactivate()
{
    // Stopped but kept, so that onReactivate() can start it again and time in the background does
    // not count towards the 30 seconds.
    if (m_timeOut)
        m_timeOut->stop();
}

void VeskaAdMobileMgr::onReactivate()
{
    if (m_timeOut)
        m_timeOut->start();
}

void VeskaAdMobileMgr::startTimeOut()
{
    m_timeOut = Timer::after(TIME_OUT, {this, &VeskaAdMobileMgr::onTimeOut});
}

void VeskaAdMobileMgr::onTimeOut(const Event* event)
{
    track("timeout");
    closeView(event);
}

void VeskaAdMobileMgr::clearTimeOut()
{
    // The member is emptied as well, or a later onReactivate() would start the timer again.
    if (const auto timer = std::exchange(m_timeOut, nullptr))
        timer->stop();
}

void VeskaAdMobileMgr::track(std::string_view action) const
{
    VeskaLoader::getInstance().trackEvent(VornTrackerCategory::AD, action, getRegieId());
}

void VeskaAdMobileMgr::showTargetMode()
{
    const auto view = target();
    if (view && targetMode == TargetMode::Display)
        view->setModeDisplay();
    else if (view)
        view->setModeInvisible();
}

void VeskaAdMobileMgr::closeView(const Event* event)
{
    if (const auto view = target())
        view->close(event);
}

} // namespace glisk
