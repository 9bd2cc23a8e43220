#include "services/veska/earnmore/VeskaOffersVideoEnergy.hpp"

#include "framework/gui/PopUpContentInterS.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/shop/VeskaRewardCheck.hpp"

namespace glisk {

void VeskaOffersVideoEnergy::ready(const Event* event)
{
    VeskaOffersSection::ready(event);
    const auto screen = view<PopUpContentInterS>();
    screen->initialize();
    screen->get("btnWatch")->addEventListener(MouseEvent::CLICK, {this, &VeskaOffersVideoEnergy::onWatch});
}

void VeskaOffersVideoEnergy::onWatch()
{
    if (const auto open = VeskaLoader::getInstance().openVideoOffer)
        open();
}

bool VeskaOffersVideoEnergy::askClose()
{
    checkReward();
    return false;
}

void VeskaOffersVideoEnergy::openOffers()
{
    awaitReward(VeskaRewardCheck::ofVideo());
}

void VeskaOffersVideoEnergy::onDialogClosed()
{
    VeskaOffersSection::onDialogClosed();
    close();
}

} // namespace glisk
