/*
 * Joins the machine's availability and the game's pauses into one answer, and remembers the last
 * one given.
 */
#include "services/veska/slotmachine/SlotMachineForecast.hpp"

#include "services/veska/VeskaLoader.hpp"

namespace glisk {

void SlotMachineForecast::start()
{
    VeskaLoader& veska = VeskaLoader::getInstance();
    veska.addEventListener(VeskaLoaderEvent::GAME_PAUSE, {this, [this] { setCovered(true); }});
    veska.addEventListener(VeskaLoaderEvent::GAME_CONTINUE, {this, [this] { setCovered(false); }});
}

bool SlotMachineForecast::isWanted()
{
    m_said = wanted();
    return m_said;
}

bool SlotMachineForecast::wanted() const
{
    return VeskaLoader::getInstance().isSlotMachineAvailable() && !m_isCovered;
}

void SlotMachineForecast::setCovered(bool covered)
{
    // m_said stays as it is here. Until isWanted() is asked again, each pause or continue that
    // still differs from it calls back once more.
    m_isCovered = covered;
    // A copy: the call may give another.
    if (const auto changed = m_changed; changed && m_said != wanted())
        changed();
}

} // namespace glisk
