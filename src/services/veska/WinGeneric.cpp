/*
 * Holds an item's win back until its picture is ready, then fits the picture and launches the
 * drop. The loading cart and a timer both lead to onPictureReady, and whichever comes first
 * cancels the other. A thumb that is not a plain file name skips the wait.
 */
#include "services/veska/WinGeneric.hpp"

#include "framework/loader/LoadingMgr.hpp"
#include "framework/loader/VornLoader.hpp"
#include "runtime/time/Timer.hpp"
#include "services/veska/FittedPicture.hpp"
#include "services/veska/VeskaCatalogue.hpp"

namespace glisk {

namespace {

constexpr const char* FOLDER = "pathShopThumb";

} // namespace

void WinGeneric::initialize(VeskaNotifMgr& queue, const VeskaWinDatas& win)
{
    VeskaWinNotif::initialize(queue, win);
    m_thumb = win.thumb();
    if (catalogue::isPlainFileName(m_thumb))
        load();
    else
        launch();
}

void WinGeneric::load()
{
    // Timer, cart and listener are in place before the cart is handed over, so a READY sent at
    // once would still be handled.
    m_patience = Timer::after(PATIENCE_MILLIS, {this, &WinGeneric::onPictureReady});
    m_cart = make<LoadingCart>(LoadingCart::Files{LoadingFile::picture(m_thumb, FOLDER)});
    m_cart->addEventListener(LoadingCartEvent::READY, {this, &WinGeneric::onPictureReady});
    LoadingMgr::getInstance().addLoadingCart(m_cart);
}

void WinGeneric::onPictureReady()
{
    // Otherwise the timer or the cart could call again and launch the clip a second time.
    stopWaiting();
    showFittedPicture(*mcView, *mcView, VornLoader::getDisplay(m_thumb, FOLDER), Fit::ShrinkOrEnlarge);
    launch();
}

void WinGeneric::stopWaiting()
{
    if (m_patience)
        std::exchange(m_patience, nullptr)->stop();
    if (const auto cart = std::exchange(m_cart, nullptr))
        cart->removeEventListener(LoadingCartEvent::READY, {this, &WinGeneric::onPictureReady});
}

void WinGeneric::destroy()
{
    stopWaiting();
    VeskaWinNotif::destroy();
}

} // namespace glisk
