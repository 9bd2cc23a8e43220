#pragma once

#include "framework/gui/PopUpContentNx.hpp"

namespace glisk {

/// Announces the zots that a spin has won.
class SlotMachineWinPopUp : public PopUpContentNx
{
public:
    static constexpr std::string_view SYMBOL = "net.tarvik.veska.slotmachine.SlotMachineWinPopUpInstance";

    using PopUpContentNx::initialize;
    void initialize(int total) { m_total = total; }

    void ready(const Event* event = nullptr) override;

private:
    int m_total = 0;
};

} // namespace glisk
