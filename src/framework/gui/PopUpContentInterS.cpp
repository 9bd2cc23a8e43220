/*
 * Links the close button to the owning pop-up: setContener() subscribes to it, destroy()
 * unsubscribes, and a click passes through close() to the pop-up's own close().
 */
#include "framework/gui/PopUpContentInterS.hpp"

#include "framework/gui/PopUpContentNx.hpp"

namespace glisk {

void PopUpContentInterS::setContener(UIContener* contener)
{
    UIInteractiveState::setContener(contener);
    // Keeps a look that has been torn down from subscribing again.
    if (!isCleaned())
        affectPopUpBehaviours();
}

void PopUpContentInterS::affectPopUpBehaviours()
{
    if (btnClose)
        btnClose->addEventListener(MouseEvent::CLICK, {this, &PopUpContentInterS::close});
}

void PopUpContentInterS::destroy()
{
    if (btnClose)
        btnClose->removeEventListener(MouseEvent::CLICK, {this, &PopUpContentInterS::close});
    UIInteractiveState::destroy();
}

void PopUpContentInterS::close(const Event*)
{
    if (const auto popUp = contener<PopUpContentNx>())
        popUp->close();
}

} // namespace glisk
