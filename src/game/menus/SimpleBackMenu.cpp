/*
 * Leads back to the main menu on a click of the back button, which is listened to from
 * construction on.
 */
#include "game/menus/SimpleBackMenu.hpp"

#include "framework/shell/AMain.hpp"

namespace glisk {

void SimpleBackMenu::construct()
{
    UIContener::construct();
    buttonBackMenu->addEventListener(MouseEvent::CLICK, {this, &SimpleBackMenu::onBack});
}

void SimpleBackMenu::onBack()
{
    // Released first, so a further click cannot ask for the menu again.
    releaseBackButton();
    if (const auto main = AMain::getInstance())
        main->backToMainMenu();
}

void SimpleBackMenu::releaseBackButton()
{
    if (buttonBackMenu)
        buttonBackMenu->removeEventListener(MouseEvent::CLICK, {this, &SimpleBackMenu::onBack});
}

void SimpleBackMenu::destroy(const Event* event)
{
    releaseBackButton();
    UIContener::destroy(event);
}

} // namespace glisk
