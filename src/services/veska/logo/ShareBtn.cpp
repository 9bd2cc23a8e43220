/*
 * Adds and removes its click listener along with those of the base button. A click shares by the
 * feed in the Facebook application, and by the game's share address elsewhere.
 */
#include "services/veska/logo/ShareBtn.hpp"

#include "services/veska/VeskaLoader.hpp"

namespace glisk {

void ShareBtn::addListeners()
{
    UIButtonMobile::addListeners();
    addEventListener(MouseEvent::CLICK, {this, &ShareBtn::onClick});
}

void ShareBtn::removeListeners()
{
    UIButtonMobile::removeListeners();
    removeEventListener(MouseEvent::CLICK, {this, &ShareBtn::onClick});
}

void ShareBtn::onClick()
{
    VeskaLoader& veska = VeskaLoader::getInstance();
    if (veska.isFBApp())
        veska.shareLinkWithFBFeed();
    else
        veska.shareLinkWithFB(veska.getFBGameShareUrl());
}

} // namespace glisk
