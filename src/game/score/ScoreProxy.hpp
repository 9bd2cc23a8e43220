#pragma once

#include "services/score/AScoreProxy.hpp"

namespace glisk {

/// Turns the course of a run into statistics, and gives its final score to the services.
class ScoreProxy : public AScoreProxy
{
public:
    /// Takes a GliskScore.
    void inter(const Ref<AScore>& score) override;
    void end(const Ref<AScore>& score) override;
};

} // namespace glisk
