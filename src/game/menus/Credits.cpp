/*
 * Shows the version and, off the desktop, ties two buttons and an optional partner clip to their
 * links. The listeners share one subscription list, which destroy() empties. On a desktop nothing
 * is ever added to it.
 */
#include "game/menus/Credits.hpp"

#include "framework/system/Config.hpp"
#include "framework/text/ExtendedTextField.hpp"
#include "framework/utils/UtilsDevice.hpp"
#include "runtime/outside/Links.hpp"
#include "services/veska/VeskaLoader.hpp"

namespace glisk {
namespace {

/// The pointer is about to leave for another application, without telling the button.
void backToRest(UIButton& button)
{
    button.askDisable();
    button.askEnable();
}

} // namespace

void Credits::initialize(const Value& datas)
{
    SimpleBackMenu::initialize(datas);
    ExtendedTextField::setLiteralTextToSprite(*txtVersion, Config::fields().version);
    if (UtilsDevice::isDestktop())
        return;
    // Captions and logos ignore the pointer, so they cannot take the clicks meant for the buttons.
    for (const char* caption : {"textFB", "logoFB", "textTwitter", "logoTwitter"})
        get<Sprite>(caption)->setPointerInput(false);
    m_listeners.add(*btnFB, MouseEvent::CLICK, {this, &Credits::onFacebook});
    m_listeners.add(*btnTwitter, MouseEvent::CLICK, {this, &Credits::onTwitter});
    // The clip is optional: a drawing without it simply gets no partner link.
    if (mcCrenfold)
        m_listeners.add(*mcCrenfold, MouseEvent::CLICK, {this, &Credits::onPartner});
}

void Credits::onFacebook()
{
    backToRest(*btnFB);
    VeskaLoader::getInstance().launchPageFan(true);
}

void Credits::onTwitter()
{
    backToRest(*btnTwitter);
    VeskaLoader::getInstance().launchFollowOnTwitter();
}

void Credits::onPartner()
{
    // An empty address in the configuration leaves the click without effect.
    if (const std::string address = Config::get("CrenfoldUrl").toString(); !address.empty())
        openLink(address);
}

void Credits::destroy(const Event* event)
{
    SimpleBackMenu::destroy(event);
    m_listeners.clear();
}

} // namespace glisk
