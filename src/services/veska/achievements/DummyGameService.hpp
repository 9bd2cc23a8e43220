#pragma once

#include "services/veska/achievements/GameService.hpp"

namespace glisk {

/// For devices with no game service: every operation fails at once, so the game shows its own toast.
class DummyGameService : public GameService
{
public:
    void signIn() override { dispatchLoggedInFailed(); }
    void signOut() override { dispatchLoggedOut(); }

protected:
    void requestAchievements() override { answerFailure(); }
    void reportProgress(const VeskaAchievement&, int, int) override { answerFailure(); }
    void reportCompletion(const VeskaAchievement&) override { answerFailure(); }
    void openAchievementsView() override { answerFailure(); }
};

} // namespace glisk
