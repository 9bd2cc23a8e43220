/*
 * Loads the cash icon whenever the sprite enters the stage and lets go of the load when it leaves.
 * load() queues a cart with one file, and onReady() copies the finished picture into the
 * container.
 */
#include "services/veska/shop/CashGameSprite.hpp"

#include "framework/loader/LoadingMgr.hpp"
#include "framework/loader/VornLoader.hpp"
#include "runtime/display/Bitmap.hpp"

namespace glisk {

void CashGameSprite::construct()
{
    Sprite::construct();
    addEventListener(Event::ADDED_TO_STAGE, {this, &CashGameSprite::load});
    addEventListener(Event::REMOVED_FROM_STAGE, {this, &CashGameSprite::forgetCart});
}

void CashGameSprite::load()
{
    // Clears the icon of an earlier stay on the stage, so that icons do not pile up.
    container_bmp->removeChildren();
    m_cart = make<LoadingCart>(LoadingCart::Files{LoadingFile("pathCashIco")});
    m_cart->addEventListener(LoadingCartEvent::READY, {this, &CashGameSprite::onReady});
    LoadingMgr::getInstance().addLoadingCart(m_cart);
}

void CashGameSprite::onReady()
{
    if (const auto icon = as<Bitmap>(VornLoader::getDisplay(m_cart->displayFilesToLoad.front().url)))
        container_bmp->addChild(make<Bitmap>(icon->bitmapData(), PixelSnapping::Auto, true));
}

void CashGameSprite::forgetCart()
{
    // Without this, a load that ends after the sprite has left would still call onReady(), which
    // reads the cart that is now null.
    if (const auto cart = std::exchange(m_cart, nullptr))
        cart->removeEventListener(LoadingCartEvent::READY, {this, &CashGameSprite::onReady});
}

} // namespace glisk
