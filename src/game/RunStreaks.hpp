#pragma once

#include "game/lvld/Landing.hpp"

namespace glisk {

/// Counts the tricks, falls and landings in a row that medals are given for.
class RunStreaks
{
public:
    void onNewRamp();
    void onTrick(int id);
    /// Reports the series of falls or of landings to the statistics.
    void onLanding(Landing code);

    /// The tricks of this ramp, and those since the last crash. A crash zeroes both.
    int nbCurrentTricks() const { return m_nbCurrentTricks; }
    int nbTricksIAR() const { return m_nbTricksIAR; }

private:
    int m_nbCurrentTricks = 0;
    int m_nbTricksIAR = 0;
    int m_nbFallsSeq = 0;
    int m_noFallsSeq = 0;
    bool m_hasSwimDone = false;
    bool m_hasBackDone = false;
};

} // namespace glisk
