/*
 * Declares the view that shows a spin's total and keeps the state of its two lamp animations
 * between frames.
 */
#pragma once

#include "framework/gui/PopUpContentInterS.hpp"
#include "services/veska/slotmachine/SlotMachineLamps.hpp"

namespace glisk {

/// The total, among flashing lamps.
class SlotMachineWinPopUpInterS : public PopUpContentInterS
{
public:
    using PopUpContentInterS::initialize;
    void initialize(int total);
    void destroyState() override;

    Child<Sprite> txtZots{this, "txtZots"};
    Child<Sprite> mcBG{this, "mcBG"};

private:
    void animBG();

    slotLamps::Chase m_title;
    slotLamps::Lamps m_rays;
    std::size_t m_raysPhase = 0;
    // Frames left in the current phase; the phase changes when it drops below zero.
    int m_raysCounter = 0;
};

} // namespace glisk
