#pragma once

#include "services/score/AScore.hpp"

namespace glisk {

/// A score, with where the run stands and how many tricks were done.
class GliskScore : public AScore
{
public:
    explicit GliskScore(int score = 0, int level = 0, int ramp = 0, int validTricks = 0,
                        int validTricksIAR = 0)
        : AScore(score), m_level(level), m_ramp(ramp), m_validTricks(validTricks),
          m_validTricksIAR(validTricksIAR)
    {}

    /// Both count from 0.
    int level() const { return m_level; }
    int ramp() const { return m_ramp; }
    /// The tricks landed on this ramp, and those landed since the last crash.
    int validTricks() const { return m_validTricks; }
    int validTricksIAR() const { return m_validTricksIAR; }

private:
    int m_level;
    int m_ramp;
    int m_validTricks;
    int m_validTricksIAR;
};

} // namespace glisk
