/*
 * Keeps trick counters that onTrick() raises and a crash zeroes; onNewRamp() must come before a
 * ramp's tricks, as it clears that ramp's count and flags.
 */
#include "game/RunStreaks.hpp"

#include "game/lvld/Figures.hpp"
#include "game/score/Statistics.hpp"

namespace glisk {

void RunStreaks::onNewRamp()
{
    m_nbCurrentTricks = 0;
    m_hasSwimDone = false;
    m_hasBackDone = false;
}

void RunStreaks::onTrick(int id)
{
    m_hasSwimDone |= id == Figures::SWIM;
    m_hasBackDone |= id == Figures::BACKFLIP;
    ++m_nbCurrentTricks;
    ++m_nbTricksIAR;
}

void RunStreaks::onLanding(Landing code)
{
    if (code == Landing::Crash) {
        m_nbCurrentTricks = 0;
        m_nbTricksIAR = 0;
        m_noFallsSeq = 0;
        updateStat("falling_serie", ++m_nbFallsSeq);
        // Returning here keeps a swim or backflip from being credited when the jump ends in a
        // crash.
        return;
    }
    m_nbFallsSeq = 0;
    updateStat("no_falls_serie", ++m_noFallsSeq);
    if (m_hasSwimDone)
        updateStat("trick_swim", 1);
    if (m_hasBackDone)
        updateStat("trick_backflip", 1);
}

} // namespace glisk
