/*
 * Holds the prompt's data until the view exists, passes it on in ready() and logs the opening.
 */
#include "services/veska/mobile/VeskaMessageFBMobile.hpp"

#include "framework/system/FlurryFacade.hpp"
#include "services/veska/mobile/VeskaMessageFBMobileInterS.hpp"

namespace glisk {

void VeskaMessageFBMobile::initialize(VeskaMessageFBMobileData datas)
{
    // Stored before the base runs, so that ready() finds the data however soon it follows.
    m_datas = std::move(datas);
    PopUpContentNx::initialize();
}

void VeskaMessageFBMobile::ready(const Event* event)
{
    PopUpContentNx::ready(event);
    view<VeskaMessageFBMobileInterS>()->initialize(m_datas);
    FlurryFacade::log(FlurryType::LOG_EVENT, FlurryTag::FACEBOOK_CONNECT);
}

void VeskaMessageFBMobile::setStateConnect()
{
    if (const auto look = view<VeskaMessageFBMobileInterS>(); look && !look->isCleaned())
        look->initializeStateConnection();
}

} // namespace glisk
