/*
 * Passes the stored energy needs on to the view once the pop-up is ready.
 */
#include "services/veska/energybag/VeskaEnergyBag.hpp"

#include "services/veska/energybag/VeskaEnergyBagInterS.hpp"

namespace glisk {

void VeskaEnergyBag::ready(const Event* event)
{
    PopUpContentNx::ready(event);
    view<VeskaEnergyBagInterS>()->initialize(m_stats);
}

} // namespace glisk
