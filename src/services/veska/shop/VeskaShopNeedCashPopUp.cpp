/*
 * Makes the view ready through the base class first, then initializes it and has its button open
 * the cash section through VeskaLoader.
 */
#include "services/veska/shop/VeskaShopNeedCashPopUp.hpp"

#include "framework/gui/PopUpContentInterS.hpp"
#include "services/veska/VeskaLoader.hpp"

namespace glisk {

void VeskaShopNeedCashPopUp::ready(const Event* event)
{
    PopUpContentNx::ready(event);
    const auto screen = view<PopUpContentInterS>();
    screen->initialize();
    screen->get("btnOk")->addEventListener(MouseEvent::CLICK,
                                           {this, [] { VeskaLoader::getInstance().openCash(); }});
}

} // namespace glisk
