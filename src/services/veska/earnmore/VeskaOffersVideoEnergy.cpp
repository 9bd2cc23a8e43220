/*
 * Runs the video offer: openOffers starts waiting for the reward, a request to close checks for
 * that reward instead, and the closing of the dialog closes the section too.
 */
#include "services/veska/earnmore/VeskaOffersVideoEnergy.hpp"

#include "services/veska/earnmore/VeskaOffersVideoEnergyInterS.hpp"
#include "services/veska/shop/VeskaRewardCheck.hpp"

namespace glisk {

void VeskaOffersVideoEnergy::ready(const Event* event)
{
    VeskaOffersSection::ready(event);
    view<VeskaOffersVideoEnergyInterS>()->initialize();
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
