/*
 * Makes the logo act as a button and removes its listeners when it leaves the stage. They are
 * added in construct() alone, so they serve for one stay there.
 */
#include "services/veska/logo/VeskaTarvikLogo.hpp"

#include "framework/system/Config.hpp"
#include "runtime/events/InputEvents.hpp"
#include "runtime/outside/Links.hpp"
#include "services/veska/VeskaLoader.hpp"

namespace glisk {

void VeskaTarvikLogo::construct()
{
    MovieClip::construct();
    setButtonMode(true);
    // The children take no mouse events, so the logo itself is the target of a click.
    setMouseChildren(false);
    addEventListener(MouseEvent::CLICK, {this, &VeskaTarvikLogo::onClick});
    addEventListener(Event::REMOVED_FROM_STAGE, {this, &VeskaTarvikLogo::destroy});
}

void VeskaTarvikLogo::onClick()
{
    if (const std::string address = Config::get("tarvikUrl").toString(); !address.empty())
        openLink(address);
    // Counted even when no address is set.
    VeskaLoader::getInstance().trackEvent("ads", "click", "tarvik website");
}

void VeskaTarvikLogo::destroy(const Event*)
{
    removeEventListener(MouseEvent::CLICK, {this, &VeskaTarvikLogo::onClick});
    removeEventListener(Event::REMOVED_FROM_STAGE, {this, &VeskaTarvikLogo::destroy});
}

} // namespace glisk
