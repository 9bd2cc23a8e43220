/*
 * Hands the advertisement to the view once the pop-up is ready, emptying its own copy so that a
 * second ready() starts nothing.
 */
#include "services/veska/mobile/VeskaAdMobile.hpp"

#include "services/veska/mobile/VeskaAdMobileInterS.hpp"

namespace glisk {

void VeskaAdMobile::ready(const Event* event)
{
    PopUpContentNx::ready(event);
    if (const auto look = view<VeskaAdMobileInterS>(); look && m_data.mgr)
        look->startAd(std::exchange(m_data, {}));
}

} // namespace glisk
