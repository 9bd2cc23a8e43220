/*
 * Listens for its own clicks from addListeners() until removeListeners(), and leaves the sharing
 * to the loader.
 */
#include "services/veska/logo/TwitterBtn.hpp"

#include "services/veska/VeskaLoader.hpp"

namespace glisk {

void TwitterBtn::addListeners()
{
    UIButton::addListeners();
    addEventListener(MouseEvent::CLICK, {this, &TwitterBtn::onClick});
}

void TwitterBtn::removeListeners()
{
    UIButton::removeListeners();
    removeEventListener(MouseEvent::CLICK, {this, &TwitterBtn::onClick});
}

void TwitterBtn::onClick()
{
    VeskaLoader::getInstance().shareLinkWithTwitter();
}

} // namespace glisk
