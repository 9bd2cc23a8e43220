/*
 * Hands the total to the view in ready(), once the base class has done its own part.
 */
#include "services/veska/slotmachine/SlotMachineWinPopUp.hpp"

#include "services/veska/slotmachine/SlotMachineWinPopUpInterS.hpp"

namespace glisk {

void SlotMachineWinPopUp::ready(const Event* event)
{
    PopUpContentNx::ready(event);
    if (const auto look = view<SlotMachineWinPopUpInterS>())
        look->initialize(m_total);
}

} // namespace glisk
