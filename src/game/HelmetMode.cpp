/*
 * Runs the helmet from the stock to the rider's head and off again. A key press or click leads to
 * putOn(), which spends one item and marks the helmet active; the run screen then passes each
 * landing through protect() until a crash clears the mark. The run screen also decides when the
 * controls are heard, and must call destroy() to end the listening.
 */
#include "game/HelmetMode.hpp"

#include "framework/gui/UIButton.hpp"
#include "framework/text/ExtendedTextField.hpp"
#include "game/Gmgr.hpp"
#include "game/lvld/AnimLoseHelmet.hpp"
#include "game/lvld/Perso.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/display/Stage.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/VeskaProfile.hpp"
#include "services/veska/shop/VeskaShopModuleDatas.hpp"
#include "services/viral/FacebookMgrVeska.hpp"

namespace glisk {
namespace {

constexpr const char* ITEM = "helmet";

struct HelmetSwitch
{
    bool on = false;
};

int helmetsInStock()
{
    const auto& profile = VeskaLoader::getInstance().profile;
    // Without a loaded profile the stock counts as empty.
    return profile ? profile->getStockItem(ITEM).nb : 0;
}

} // namespace

bool& HelmetMode::switchedOn()
{
    // Returned by reference, so callers can set the switch as well as read it.
    return runtime().state<HelmetSwitch>().on;
}

bool HelmetMode::isOn()
{
    return switchedOn() && VeskaLoader::getInstance().isFBApp();
}

bool HelmetMode::locksAtEndOfRun()
{
    return isOn() && FacebookMgrVeska::getInstance().isConnected();
}

Ref<UIButton> HelmetMode::buttonOf(const Gmgr& screen)
{
    // The panel and the button inside it share one name, hence the two lookups.
    return screen.get<Sprite>(PANEL)->get<UIButton>(PANEL);
}

// The screen owns this object through a counted reference. A counted reference back would form a
// cycle, and neither would be freed.
HelmetMode::HelmetMode(Gmgr& screen) : m_screen(ref(&screen)) {}

void HelmetMode::construct()
{
    Object::construct();
    // The stock can change without putOn(), so the displayed count follows the shop's updates too.
    VeskaLoader::getInstance().addEventListener(VeskaLoaderEvent::SHOP_UPDATE,
                                                {this, &HelmetMode::refreshCount});
}

void HelmetMode::destroy()
{
    setControlsEnabled(false);
    VeskaLoader::getInstance().removeEventListener(VeskaLoaderEvent::SHOP_UPDATE,
                                                   {this, &HelmetMode::refreshCount});
}

void HelmetMode::refreshCount()
{
    if (const auto screen = m_screen.lock())
        ExtendedTextField::setTextToSprite(*screen->get<Sprite>(PANEL)->get<Sprite>("text"),
                                           Value(helmetsInStock()));
}

void HelmetMode::setControlsEnabled(bool enabled)
{
    const auto screen = m_screen.lock();
    // Without a screen the listeners are left untouched, so destroy() has to run while the screen
    // exists, as it does from Gmgr::destroy().
    if (!screen)
        return;
    const auto button = buttonOf(*screen);
    if (enabled) {
        runtime().stage().addEventListener(KeyboardEvent::KEY_DOWN, {this, &HelmetMode::onKey});
        button->addEventListener(MouseEvent::CLICK, {this, &HelmetMode::putOn});
        button->askEnable();
    } else {
        runtime().stage().removeEventListener(KeyboardEvent::KEY_DOWN, {this, &HelmetMode::onKey});
        button->removeEventListener(MouseEvent::CLICK, {this, &HelmetMode::putOn});
        button->askDisable();
    }
}

void HelmetMode::onKey(const KeyboardEvent& event)
{
    if (event.charCode == KeyboardEvent::SPACE)
        putOn();
}

void HelmetMode::putOn()
{
    const auto screen = m_screen.lock();
    // One helmet at a time: pressing the key again while wearing one spends nothing.
    if (m_active || !screen)
        return;
    // Opening the shop puts nothing on. After a purchase the player has to press again.
    if (helmetsInStock() <= 0) {
        VeskaLoader::getInstance().openShop(
            {std::vector<std::string>{"glisk_helmet", "glisk_helmet_5", "glisk_helmet_10"}});
        return;
    }
    m_active = true;
    // The profile cannot be null here, since a missing one gives a stock of 0 and returns above.
    VeskaLoader::getInstance().profile->useItem(ITEM);
    refreshCount();
    screen->mcPerso->addhelmet(true);
}

// Does not check whether a helmet is worn; the caller must ask isActive() first. A crash removes
// the helmet, while other landings leave it on for the next jump.
Landing HelmetMode::protect(Landing code)
{
    if (const auto screen = m_screen.lock(); screen && code == Landing::Crash) {
        screen->get<AnimLoseHelmet>("mcAnimLoseHelmet")->show();
        screen->mcPerso->addhelmet(false);
        m_active = false;
    }
    return Landing::Good;
}

} // namespace glisk
