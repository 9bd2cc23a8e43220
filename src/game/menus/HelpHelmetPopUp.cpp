/*
 * Centres the helmet pop-up on the game and initializes its drawing once it is ready. The drawing
 * then listens to both buttons, and a click on either closes it. The listeners come off before the
 * base class is destroyed.
 */
#include "game/menus/HelpHelmetPopUp.hpp"

#include "services/veska/VeskaLoader.hpp"

namespace glisk {

void HelpHelmetPopUp::construct()
{
    PopUpContentNx::construct();
    setPosition(VeskaLoader::getInstance().getCenterGame());
}

void HelpHelmetPopUp::ready(const Event* event)
{
    PopUpContentNx::ready(event);
    if (const auto look = view<HelpHelmetPopUpInterS>())
        look->initialize();
}

void HelpHelmetPopUpInterS::initialize(const Value& datas)
{
    PopUpContentInterS::initialize(datas);
    for (const auto& button : {activ_btn.get(), exit_btn.get()})
        button->addEventListener(MouseEvent::CLICK, {this, &HelpHelmetPopUpInterS::close});
}

void HelpHelmetPopUpInterS::destroy()
{
    for (const auto& button : {activ_btn.get(), exit_btn.get()}) {
        // A button may already be gone by now, and is then skipped.
        if (button)
            button->removeEventListener(MouseEvent::CLICK, {this, &HelpHelmetPopUpInterS::close});
    }
    PopUpContentInterS::destroy();
}

} // namespace glisk
