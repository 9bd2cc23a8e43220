#pragma once

#include "runtime/outside/GameCenter.hpp"
#include "services/veska/achievements/GameService.hpp"

namespace glisk {

/// The game service of iOS. A request that the extension refuses fails inside the call.
class GameCenterMgr : public GameService
{
public:
    void signIn() override;
    bool isAuthenticated() override;
    void submitAchievement(const std::string& id, double value, bool banner);

    /// What the last successful load reported.
    const std::vector<GameCenterAchievement>& loadedAchievements() const { return m_loaded; }

protected:
    void requestAchievements() override;
    void reportProgress(const VeskaAchievement& achievement, int progress, int step) override;
    void reportCompletion(const VeskaAchievement& achievement) override;
    void openAchievementsView() override;
    void reportScore(int score, const std::string& leaderboardId) override;

private:
    /// Listens for the one notification that ends a request of that type, and makes the request.
    void request(EventType type, const std::function<void(GameCenter&)>& call);
    void onNotification(const GameCenterEvent& event);

    std::vector<GameCenterAchievement> m_loaded;
};

} // namespace glisk
