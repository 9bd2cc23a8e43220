#pragma once

#include "framework/gui/PopUpContentNx.hpp"
#include "services/veska/VeskaSectionModule.hpp"
#include "services/veska/slotmachine/SlotMachineGains.hpp"

namespace glisk {

class SlotMachineModuleDatas;

/// The browser edition's daily bonus. The host page's banner is locked for as long as it is open.
class SlotMachineModule : public PopUpContentNx, public VeskaSectionModule
{
public:
    static constexpr std::string_view SYMBOL = "net.tarvik.veska.slotmachine.SlotMachineModuleInstance";

    using PopUpContentNx::initialize;
    void initialize(Ref<SlotMachineModuleDatas> datas) { m_datas = std::move(datas); }

    void launch() override;
    void ready(const Event* event = nullptr) override;
    /// It closes only by itself.
    bool askClose() override { return false; }
    /// Takes a change of its data into account, unless it has been spun.
    void refreshSlots();
    void destroy(const Event* event = nullptr) override;

private:
    void drawGains();

    Ref<SlotMachineModuleDatas> m_datas;
    /// Drawn a picture a frame while the machine opens.
    SlotMachineGains m_gains;
    std::int64_t m_launchFrame = 0;
};

} // namespace glisk
