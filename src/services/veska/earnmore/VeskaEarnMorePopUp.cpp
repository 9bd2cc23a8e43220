/*
 * Starts its view once ready, and opens a pop-up for a code that is sent, paired with the
 * callbacks for the answer.
 */
#include "services/veska/earnmore/VeskaEarnMorePopUp.hpp"

#include "services/veska/VeskaCodeGainPopUp.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/earnmore/VeskaEarnMorePopUpInterS.hpp"

namespace glisk {

void VeskaEarnMorePopUp::ready(const Event* event)
{
    VeskaOffersSection::ready(event);
    view<VeskaEarnMorePopUpInterS>()->initialize();
}

VeskaEarnMorePopUp::CodeCallbacks VeskaEarnMorePopUp::openSendCodePopup()
{
    const auto popUp = VeskaLoader::getInstance().addPopUpValidCode();
    waitFor(popUp);
    // Each callback holds the pop-up itself and nothing of this section.
    return {[popUp](const Value& answer) { popUp->checked(answer); },
            [popUp](const Value&) { popUp->error(); }};
}

} // namespace glisk
