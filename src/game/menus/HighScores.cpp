#include "game/menus/HighScores.hpp"

#include "game/main/MainGlisk.hpp"
#include "runtime/core/Log.hpp"
#include "services/veska/VeskaLoader.hpp"

namespace glisk {

void HighScores::initialize(const Value&)
{
    VeskaLoader& veska = VeskaLoader::getInstance();
    const auto main = MainGlisk::getInstance();
    if (main->veskaTarget == TARGET_SCORE_AND_MEDALS) {
        veska.getScoresAndAchievements();
    } else if (main->veskaTarget == TARGET_MEDALS) {
        veska.getAchievements();
    } else if (main->veskaTarget == TARGET_SCORE) {
        veska.getScores();
    } else {
        // This screen has no control of its own, so staying would leave no way out.
        Log::warning("HighScores: unknown target \"{}\"", main->veskaTarget);
        main->backToMainMenu();
    }
}

} // namespace glisk
