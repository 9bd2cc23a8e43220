#include "services/veska/slotmachine/SlotMachineWinPopUp.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/library/ClassScope.hpp"
#include "services/veska/slotmachine/SlotMachineWinPopUpInterS.hpp"

namespace glisk {

Ref<SlotMachineWinPopUp> SlotMachineWinPopUp::create(int total)
{
    auto popUp = runtime().classes().create<SlotMachineWinPopUp>(
        "net.tarvik.veska.slotmachine.SlotMachineWinPopUpInstance");
    popUp->m_total = total;
    return popUp;
}

void SlotMachineWinPopUp::ready(const Event* event)
{
    PopUpContentNx::ready(event);
    if (const auto look = view<SlotMachineWinPopUpInterS>())
        look->show(m_total);
}

} // namespace glisk
