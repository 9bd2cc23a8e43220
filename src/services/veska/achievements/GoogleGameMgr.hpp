#pragma once

#include "runtime/outside/PlayGames.hpp"
#include "services/veska/achievements/GameService.hpp"

namespace glisk {

/// The game service of Android. While nobody is signed in, every operation fails inside the call.
class GoogleGameMgr : public GameService
{
public:
    void signIn() override;
    void signOut() override;
    bool isAuthenticated() override;
    void mergeStatsAndAchievementFromService(const VeskaAchievement& achievement, StatMap& stats) override;

    void revealAchievement(const std::string& idGoogle);
    void showLeaderboards(const std::string& leaderboardId = LEADERBOARD_ID);

protected:
    void construct() override;

    void requestAchievements() override;
    void reportProgress(const VeskaAchievement& achievement, int progress, int step) override;
    void reportCompletion(const VeskaAchievement& achievement) override;
    void openAchievementsView() override;
    void reportScore(int score, const std::string& leaderboardId) override;

private:
    /// Answers failure when nobody is.
    bool requireSignedIn();
    void onOutcome(PlayGames::Outcome outcome, const PlayGames::Records& records);
    PlayGamesAchievement* loadedRecord(const VeskaAchievement& achievement);

    /// Null on a device that does not support it.
    PlayGames* m_extension = nullptr;
    PlayGames::Records m_loaded;
};

} // namespace glisk
