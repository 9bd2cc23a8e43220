#include "services/veska/slotmachine/SlotMachineModule.hpp"

#include "runtime/Runtime.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/VeskaProfile.hpp"
#include "services/veska/slotmachine/SlotMachineModuleInterS.hpp"

#include <chrono>

namespace glisk {

namespace {

/// Of a frame, while the machine opens. All the pictures take about 15 ms here, and it opens in 10 frames, so
/// that they are done in four of them, long before it is ready.
constexpr std::chrono::milliseconds DRAWING_TIME{4};

} // namespace

// A section opened from the banner would hide the reels, and the win pop-up would open over it.
void SlotMachineModule::launch()
{
    VeskaLoader& veska = VeskaLoader::getInstance();
    veska.lockBanner(true);
    m_gains = SlotMachineGains(veska.profile->getDescrWinAndUse());
    m_launchFrame = runtime().frame();
    addEventListener(Event::ENTER_FRAME, {this, &SlotMachineModule::drawGains});
    PopUpContentNx::launch();
}

void SlotMachineModule::drawGains()
{
    // That frame has the whole machine to show already.
    if (runtime().frame() == m_launchFrame)
        return;
    const auto end = std::chrono::steady_clock::now() + DRAWING_TIME;
    bool more = true;
    while (more && std::chrono::steady_clock::now() < end)
        more = m_gains.makeNext();
    if (!more)
        removeEventListener(Event::ENTER_FRAME, {this, &SlotMachineModule::drawGains});
}

void SlotMachineModule::ready(const Event* event)
{
    removeEventListener(Event::ENTER_FRAME, {this, &SlotMachineModule::drawGains});
    PopUpContentNx::ready(event);
    if (const auto look = view<SlotMachineModuleInterS>(); look && m_datas)
        look->initialize(m_datas, std::move(m_gains));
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
