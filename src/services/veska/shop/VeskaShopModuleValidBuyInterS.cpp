/*
 * Switches a waiting pop-up between its looks and wires up whichever one is shown. The three
 * public methods go through showLook(), and showError() then adds its text.
 */
#include "services/veska/shop/VeskaShopModuleValidBuyInterS.hpp"

#include "framework/text/ExtendedTextField.hpp"
#include "framework/utils/UtilsMovieClip.hpp"
#include "services/veska/shop/VeskaShopModuleValidBuyState.hpp"

namespace glisk {

void VeskaShopModuleValidBuyInterS::showLoading()
{
    showLook("loading");
}

void VeskaShopModuleValidBuyInterS::showReady()
{
    showLook("ready");
}

void VeskaShopModuleValidBuyInterS::showError(std::string_view text)
{
    showLook("error");
    const auto look = states->view<VeskaShopModuleValidBuyState>();
    if (look && look->txtError)
        ExtendedTextField::setLiteralTextToSprite(*look->txtError, text);
}

void VeskaShopModuleValidBuyInterS::showLook(std::string_view name)
{
    states->setState(name);
    UtilsMovieClip::recursivePlay(*states->view());
    // Looked up after setState(), so that the button is the new look's own. A look without one
    // cannot be closed from here.
    if (const auto look = states->view<VeskaShopModuleValidBuyState>(); look && look->btnOk)
        look->btnOk->addEventListener(MouseEvent::CLICK, {this, &PopUpContentInterS::close});
}

} // namespace glisk
