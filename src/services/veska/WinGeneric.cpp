#include "services/veska/WinGeneric.hpp"

#include "framework/loader/LoadingMgr.hpp"
#include "framework/loader/VornLoader.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/time/Timer.hpp"
#include "services/veska/VeskaCatalogue.hpp"

#include <algorithm>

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
    m_patience = Timer::after(PATIENCE_MILLIS, {this, &WinGeneric::onPictureReady});
    m_cart = make<LoadingCart>(LoadingCart::Files{LoadingFile::picture(m_thumb, FOLDER)});
    m_cart->addEventListener(LoadingCartEvent::READY, {this, &WinGeneric::onPictureReady});
    LoadingMgr::getInstance().addLoadingCart(m_cart);
}

void WinGeneric::onPictureReady()
{
    stopWaiting();
    showPicture();
    launch();
}

void WinGeneric::showPicture()
{
    const auto loaded = as<Bitmap>(VornLoader::getDisplay(m_thumb, FOLDER));
    if (!loaded)
        return;
    // The shop may be showing the same picture, so this is a second view of its pixels.
    const auto picture = make<Bitmap>(loaded->bitmapData(), PixelSnapping::Auto, true);
    const Rect area = mcView->localBounds();
    picture->setScale(std::min(area.width / picture->width(), area.height / picture->height()));
    picture->setPosition(
        {area.x + (area.width - picture->width()) / 2, area.y + (area.height - picture->height()) / 2});
    mcView->removeChildren();
    mcView->addChild(picture);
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
