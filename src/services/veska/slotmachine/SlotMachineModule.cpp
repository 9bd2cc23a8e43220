#include "services/veska/slotmachine/SlotMachineModule.hpp"

#include "services/veska/VeskaLoader.hpp"
#include "services/veska/slotmachine/SlotMachineModuleInterS.hpp"

namespace glisk {

// A section opened from the banner would hide the reels, and the win pop-up would open over it.
void SlotMachineModule::launch()
{
    VeskaLoader::getInstance().lockBanner(true);
    PopUpContentNx::launch();
}

void SlotMachineModule::ready(const Event* event)
{
    PopUpContentNx::ready(event);
    if (const auto look = view<SlotMachineModuleInterS>(); look && m_datas)
        look->initialize(m_datas);
}

void SlotMachineModule::refreshSlots()
{
    if (const auto look = view<SlotMachineModuleInterS>())
        look->refreshSlots();
}

void SlotMachineModule::destroy(const Event* event)
{
    if (std::exchange(m_datas, nullptr))
        VeskaLoader::getInstance().lockBanner(false);
    PopUpContentNx::destroy(event);
}

} // namespace glisk
