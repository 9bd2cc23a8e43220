/*
 * Ties the give button to VeskaLoader::askGift(); article() is read at the click, not at
 * construction.
 */
#include "services/veska/gifts/VeskaGiftItemLabelUnlock.hpp"

#include "services/veska/VeskaLoader.hpp"

namespace glisk {

void VeskaGiftItemLabelUnlock::construct()
{
    VeskaGiftItemLabel::construct();
    btnGive->addEventListener(MouseEvent::CLICK,
                              {this, [this] { VeskaLoader::getInstance().askGift(article()); }});
}

} // namespace glisk
