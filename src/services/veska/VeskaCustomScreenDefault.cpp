/*
 * Wires the buttons of a prompt for the complete version: one closes it, the other opens the web
 * page and then closes it. A variant also records its display as an advertisement.
 */
#include "services/veska/VeskaCustomScreenDefault.hpp"

#include "services/veska/VeskaLoader.hpp"

namespace glisk {

void VeskaCustomScreenDefault::ready(const Event* event)
{
    PopUpContentNx::ready(event);
    view<UIInteractiveState>()->initialize();
}

void VeskaCustomScreenDefaultInterS::affectPopUpBehaviours()
{
    PopUpContentInterS::affectPopUpBehaviours();
    exit_btn->addEventListener(MouseEvent::CLICK, {this, &VeskaCustomScreenDefaultInterS::exit});
    fb_btn->addEventListener(MouseEvent::CLICK, {this, &VeskaCustomScreenDefaultInterS::onFbClick});
}

void VeskaCustomScreenDefaultInterS::onFbClick(const Event* event)
{
    // A click that arrives after the view was cleaned must neither open the page nor close the
    // prompt again.
    if (isCleaned())
        return;
    VeskaLoader::getInstance().openCompleteVersionUrl("default");
    exit(event);
}

void VeskaDefaultScreenDefaultInterS::initialize(const Value& datas)
{
    VeskaCustomScreenDefaultInterS::initialize(datas);
    VeskaLoader::getInstance().trackEvent("ads", "display", "complete version");
}

} // namespace glisk
