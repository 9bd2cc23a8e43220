/*
 * Words the server's refusal of a gain code in the player's language, fills in the zots of a win,
 * and links a button of the error look to a web page.
 */
#include "services/veska/VeskaCodeGainPopUpInterS.hpp"

#include "framework/lang/ExtendedLocale.hpp"
#include "framework/system/Config.hpp"
#include "framework/text/ExtendedTextField.hpp"
#include "runtime/events/InputEvents.hpp"
#include "runtime/outside/Links.hpp"

namespace glisk {

std::string VeskaCodeGainPopUpInterS::reasonOf(int status)
{
    switch (status) {
    case STATUS_CODE_DONT_EXIST:
        return ExtendedLocale::loadString("IDS_VESKA_CODE_STATUS_DONT_EXIST").text;
    case STATUS_CODE_ALREADY_WON:
        return ExtendedLocale::loadString("IDS_VESKA_CODE_STATUS_ALREADY_WON").text;
    case STATUS_CODE_DEPRECATED:
        return ExtendedLocale::loadString("IDS_VESKA_CODE_STATUS_DEPRECATED").text;
    default:
        // A win ends here too, since it needs no reason: like an unknown status it gives an empty
        // text.
        return {};
    }
}

void VeskaCodeGainPopUpInterSReady::initialize(int zots)
{
    ExtendedTextField::setTextToSprite(*txtZots, zots);
}

void VeskaCodeGainPopUpInterSError::construct()
{
    VeskaShopModuleValidBuyState::construct();
    // The address is read at the click, so a setting that changes while the pop-up is open still
    // counts.
    btnFanPage->addEventListener(MouseEvent::CLICK,
                                 {this, [] { openLink(Config::get("likeGameUrl").toString()); }});
}

} // namespace glisk
