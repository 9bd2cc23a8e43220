#pragma once

#include "local/StandIn.hpp"
#include "runtime/events/EventDispatcher.hpp"
#include "runtime/outside/GameCenter.hpp"

namespace glisk {

/// The service "gameCenter". It starts with no player authenticated, and remembers reports until it ends.
class LocalGameCenter final : public StandIn, public GameCenter
{
public:
    LocalGameCenter() : StandIn("gameCenter") {}

    EventDispatcher& notifications() override { return *m_notifications; }
    bool isAuthenticated() const override { return m_authenticated; }
    void authenticateLocalPlayer() override;
    void reportAchievement(const std::string& id, double value, bool banner) override;
    void loadAchievements() override;
    void reportScore(const std::string& leaderboardId, int score) override;
    void showAchievements() override;

private:
    void requirePlayer() const;
    /// `effect` runs on success, and may fill the event in.
    void request(const std::string& call, Value args, EventType type,
                 std::function<void(GameCenterEvent&)> effect = {});

    Ref<EventDispatcher> m_notifications = make<EventDispatcher>();
    std::map<std::string, double> m_values;
    bool m_authenticated = false;
};

} // namespace glisk
