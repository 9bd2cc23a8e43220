/*
 * Spreads one score over several named statistics through updateStat, during a run and at its end.
 * Only the end also saves the score, and then reports the game as over.
 */
#include "game/score/ScoreProxy.hpp"

#include "game/score/GliskScore.hpp"
#include "game/score/Statistics.hpp"
#include "services/veska/VeskaLoader.hpp"

namespace glisk {

void ScoreProxy::inter(const Ref<AScore>& score)
{
    // Any other kind of score throws std::bad_cast here, before a statistic changes.
    const auto& record = dynamic_cast<const GliskScore&>(*score);
    // Levels count from 0, so level 0 is reported as 1.
    updateStat("best_level_reached", record.level() + 1);
    updateStat("tricks", record.validTricks());
    updateStat("tricks_per_ramp", record.validTricks());
    updateStat("tricks_no_fall", record.validTricksIAR());
    updateStat("highscore", record.score());
    updateStat("scores", record.score());
}

void ScoreProxy::end(const Ref<AScore>& score)
{
    updateStat("highscore", score->score());
    updateStat("scores", score->score());
    VeskaLoader::getInstance().saveScore(score);
    VeskaLoader::getInstance().gameEnded();
}

} // namespace glisk
