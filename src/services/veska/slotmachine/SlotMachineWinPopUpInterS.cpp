/*
 * Shows the total and animates the lamps by a frame listener, which initialize() adds and
 * destroyState() removes.
 */
#include "services/veska/slotmachine/SlotMachineWinPopUpInterS.hpp"

#include "framework/text/ExtendedTextField.hpp"

namespace glisk {

namespace {

constexpr int BG_SPEED_TITLE = 1;
/// The rays stay off, on, off and so on for one frame more than each of these.
constexpr std::array BG_SPEEDS_EXTERNALS{10, 3, 1, 5, 1, 3};

} // namespace

void SlotMachineWinPopUpInterS::initialize(int total)
{
    ExtendedTextField::setTextToSprite(*txtZots, std::to_string(total) + " ZOTS");
    m_rays = slotLamps::raysOf(*mcBG);
    m_raysCounter = BG_SPEEDS_EXTERNALS.front();
    m_title = slotLamps::titleChase(*mcBG, BG_SPEED_TITLE);
    addEventListener(Event::ENTER_FRAME, {this, &SlotMachineWinPopUpInterS::animBG});
}

void SlotMachineWinPopUpInterS::animBG()
{
    m_title.advance();
    if (--m_raysCounter >= 0)
        return;
    // Odd phases are lit, and the even length of the table keeps that true across the wrap. From
    // the start the rays are off for 11 frames, on for 4, off for 2, on for 6, off for 2 and on
    // for 4.
    m_raysPhase = (m_raysPhase + 1) % BG_SPEEDS_EXTERNALS.size();
    m_raysCounter = BG_SPEEDS_EXTERNALS[m_raysPhase];
    if (m_raysPhase % 2 == 1)
        slotLamps::light(0, m_rays, 1);
    else
        slotLamps::off(0, m_rays, 1);
}

void SlotMachineWinPopUpInterS::destroyState()
{
    removeEventListener(Event::ENTER_FRAME, {this, &SlotMachineWinPopUpInterS::animBG});
    PopUpContentInterS::destroyState();
}

} // namespace glisk
