/*
 * Once the pop-up is ready, gives its view the gift that initialize() has stored.
 */
#include "services/veska/gifts/VeskaGiftsModuleReception.hpp"

#include "services/veska/gifts/VeskaGiftsModuleReceptionInterS.hpp"

namespace glisk {

void VeskaGiftsModuleReception::ready(const Event* event)
{
    PopUpContentNx::ready(event);
    view<VeskaGiftsModuleReceptionInterS>()->initialize(m_gift);
}

} // namespace glisk
