/*
 * Starts the video on a click of the watch button, through a callback that the loader holds.
 */
#include "services/veska/earnmore/VeskaOffersVideoEnergyInterS.hpp"

#include "runtime/events/InputEvents.hpp"
#include "services/veska/VeskaLoader.hpp"

namespace glisk {

void VeskaOffersVideoEnergyInterS::initialize(const Value& datas)
{
    PopUpContentInterS::initialize(datas);
    btnWatch->addEventListener(MouseEvent::CLICK, {this, &VeskaOffersVideoEnergyInterS::onWatch});
}

void VeskaOffersVideoEnergyInterS::onWatch()
{
    // While no callback is set, the click does nothing.
    if (const auto open = VeskaLoader::getInstance().openVideoOffer)
        open();
}

} // namespace glisk
