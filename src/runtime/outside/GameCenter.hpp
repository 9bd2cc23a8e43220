#pragma once

#include "runtime/events/Event.hpp"

#include <vector>

namespace glisk {

struct GameCenterAchievement
{
    std::string id;
    double value = 0;
};

/// The end of a request.
class GameCenterEvent : public Event
{
public:
    static constexpr EventType AUTHENTICATION = "GameCenterEvent.AUTHENTICATION";
    static constexpr EventType ACHIEVEMENT_REPORT = "GameCenterEvent.ACHIEVEMENT_REPORT";
    static constexpr EventType ACHIEVEMENTS_LOAD = "GameCenterEvent.ACHIEVEMENTS_LOAD";
    static constexpr EventType SCORE_REPORT = "GameCenterEvent.SCORE_REPORT";

    GameCenterEvent(EventType type, bool success) : Event(type), succeeded(success) {}

    bool succeeded;
    /// What a load found.
    std::vector<GameCenterAchievement> achievements;
};

/// Game Center. A request that cannot be made, as while no player is authenticated, throws Error.
class GameCenter
{
public:
    virtual ~GameCenter() = default;

    /// Sends each GameCenterEvent.
    virtual EventDispatcher& notifications() = 0;

    virtual bool isAuthenticated() const = 0;
    virtual void authenticateLocalPlayer() = 0;
    /// A value of 1 or more completes the achievement.
    virtual void reportAchievement(const std::string& id, double value, bool banner) = 0;
    virtual void loadAchievements() = 0;
    virtual void reportScore(const std::string& leaderboardId, int score) = 0;
    /// Sends no event.
    virtual void showAchievements() = 0;
};

} // namespace glisk
