#pragma once

#include "local/StandIn.hpp"
#include "runtime/outside/PlayGames.hpp"

namespace glisk {

/// The service "playGames". It starts signed out, remembers reports until it ends, and has no views: they
/// are dismissed at once.
class LocalPlayGames final : public StandIn, public PlayGames
{
public:
    LocalPlayGames() : StandIn("playGames") {}

    /// Stands for the achievements set up on the service, and for progress made on other devices.
    void setRecords(Records records) { m_records = std::move(records); }

    void create(Logger log, OutcomeListener listener) override;
    bool isSignedIn() const override { return m_signedIn; }
    void signIn() override;
    void signOut() override;
    void increment(const std::string& id, int steps) override;
    void unlock(const std::string& id) override;
    void reveal(const std::string& id) override;
    void loadAchievements() override;
    void showAchievements() override;
    void showLeaderboard(const std::string& leaderboardId) override;
    void submitScore(const std::string& leaderboardId, int score) override;

private:
    /// `effect` runs before a success is reported.
    void request(const std::string& call, Value args, Outcome success, Outcome failure,
                 std::function<void()> effect = {});
    /// Made when missing.
    PlayGamesAchievement& recordToUpdate(const std::string& id);

    OutcomeListener m_listener;
    Records m_records;
    bool m_signedIn = false;
};

} // namespace glisk
