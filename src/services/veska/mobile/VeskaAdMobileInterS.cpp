/*
 * Gives a driver its screen and closes the showing. The driver switches the view between waiting,
 * display and invisible modes, and a click on the exit button goes back to the driver, which
 * decides about closing.
 */
#include "services/veska/mobile/VeskaAdMobileInterS.hpp"

#include "framework/utils/UtilsMovieClip.hpp"
#include "services/veska/mobile/VeskaAdMobileMgr.hpp"

namespace glisk {

void VeskaAdMobileInterS::startAd(VeskaAdMobileData data)
{
    m_data = std::move(data);
    m_data.mgr->initialize(*this);
}

void VeskaAdMobileInterS::setModeWaiting()
{
    UtilsMovieClip::recursivePlay(*loading);
    loading->setVisible(true);
    exit_btn->setVisible(false);
}

void VeskaAdMobileInterS::setModeDisplay()
{
    hideLoading();
    // The origin is the middle of the game, so a game of 640 by 960 puts the button at (320,
    // -480).
    exit_btn->setPosition({gameW() * 0.5, gameH() * -0.5});
    exit_btn->setVisible(true);
    exit_btn->addEventListener(MouseEvent::CLICK, {this, &VeskaAdMobileInterS::onExit});
}

void VeskaAdMobileInterS::setModeInvisible()
{
    hideLoading();
    exit_btn->setVisible(false);
}

void VeskaAdMobileInterS::hideLoading()
{
    UtilsMovieClip::recursiveStop(*loading);
    loading->setVisible(false);
}

void VeskaAdMobileInterS::onExit(const Event& event)
{
    if (m_data.mgr)
        m_data.mgr->onClickExit(&event);
}

void VeskaAdMobileInterS::close(const Event* event)
{
    // Emptied before it runs, so a close() from within the callback cannot run it again.
    if (const auto done = std::exchange(m_data.callback, nullptr))
        done();
    PopUpContentInterS::close(event);
}

void VeskaAdMobileInterS::destroyState()
{
    // The local reference keeps the driver alive through destroy(), though m_data is already
    // empty.
    if (const auto driver = std::exchange(m_data, {}).mgr)
        driver->destroy();
    PopUpContentInterS::destroyState();
}

} // namespace glisk
