#include "services/veska/slotmachine/SlotMachineModule.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/library/ClassScope.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/slotmachine/SlotMachineModuleInterS.hpp"

namespace glisk {

Ref<SlotMachineModule> SlotMachineModule::create(Ref<SlotMachineModuleDatas> datas)
{
    auto module = runtime().classes().create<SlotMachineModule>(
        "net.tarvik.veska.slotmachine.SlotMachineModuleInstance");
    module->m_datas = std::move(datas);
    return module;
}

// A section opened from the banner would take its place, and let the run go on behind it when it closed.
void SlotMachineModule::launch()
{
    VeskaLoader::getInstance().lockBanner(true);
    PopUpContentNx::launch();
}

void SlotMachineModule::ready(const Event* event)
{
    PopUpContentNx::ready(event);
    if (const auto look = view<SlotMachineModuleInterS>(); look && m_datas)
        look->show(m_datas);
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
