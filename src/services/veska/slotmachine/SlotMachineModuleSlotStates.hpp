#pragma once

#include "framework/gui/UIStateContener.hpp"
#include "services/veska/slotmachine/SlotMachineModuleSlotUnlock.hpp"

namespace glisk {

/// One slot of the machine: shut, or showing its reel.
class SlotMachineModuleSlotStates : public UIStateContener
{
public:
    static constexpr std::string_view LOCK = "lock";
    static constexpr std::string_view UNLOCK = "unlock";

    /// Null while it is locked.
    Ref<SlotMachineModuleSlotUnlock> reel() const { return view<SlotMachineModuleSlotUnlock>(); }

    void destroy(const Event* event = nullptr) override
    {
        if (const auto shown = reel())
            shown->destroy();
        UIStateContener::destroy(event);
    }
};

} // namespace glisk
