#pragma once

#include "framework/gui/PopUpContentNx.hpp"

namespace glisk {

/// Announces the zots that a spin has won.
class SlotMachineWinPopUp : public PopUpContentNx
{
public:
    static Ref<SlotMachineWinPopUp> create(int total);

    void ready(const Event* event = nullptr) override;

private:
    int m_total = 0;
};

} // namespace glisk
