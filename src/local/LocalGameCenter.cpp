/*
 * Keeps one player's achievements in memory and answers through events on m_notifications. Apart
 * from authentication, the calls first demand an authenticated player and throw at once without
 * one; a refusal that comes later is an event that did not succeed. Once set, m_authenticated
 * stays set.
 */
#include "local/LocalGameCenter.hpp"

#include "runtime/core/Error.hpp"

#include <algorithm>

namespace glisk {

void LocalGameCenter::authenticateLocalPlayer()
{
    request("authenticate", Value::list(), GameCenterEvent::AUTHENTICATION,
            [this](GameCenterEvent&) { m_authenticated = true; });
}

void LocalGameCenter::reportAchievement(const std::string& id, double value, bool banner)
{
    requirePlayer();
    // Progress never falls and stays within 0 to 1. A first report starts from 0; with 0.5 stored,
    // a report of 0.3 leaves 0.5 and one of 1.7 gives 1. The stored value is the lower bound, so
    // it must not exceed 1.
    request("reportAchievement", Value::list({id, value, banner}), GameCenterEvent::ACHIEVEMENT_REPORT,
            [this, id, value](GameCenterEvent&) { m_values[id] = std::clamp(value, m_values[id], 1.0); });
}

void LocalGameCenter::loadAchievements()
{
    requirePlayer();
    request("loadAchievements", Value::list(), GameCenterEvent::ACHIEVEMENTS_LOAD,
            [this](GameCenterEvent& event) {
                // Read when the answer comes, so reports answered in the meantime are included, in
                // order of id.
                for (const auto& [id, value] : m_values)
                    event.achievements.push_back({id, value});
            });
}

void LocalGameCenter::reportScore(const std::string& leaderboardId, int score)
{
    requirePlayer();
    request("reportScore", Value::list({leaderboardId, score}), GameCenterEvent::SCORE_REPORT);
}

void LocalGameCenter::showAchievements()
{
    requirePlayer();
    // This view has no event, so a refusal is thrown to the caller directly.
    if (receive("showAchievements") != Conduct::Answer)
        throw Error("The achievements view is not available");
}

void LocalGameCenter::requirePlayer() const
{
    if (!m_authenticated)
        throw Error("No player is authenticated");
}

void LocalGameCenter::request(const std::string& call, Value args, EventType type,
                              std::function<void(GameCenterEvent&)> effect)
{
    answerLater(call, std::move(args), [this, type, effect = std::move(effect)](Conduct conduct) {
        GameCenterEvent event(type, conduct == Conduct::Answer);
        // The effect runs before the dispatch, so listeners see the new state and the filled
        // event.
        if (event.succeeded && effect)
            effect(event);
        m_notifications->dispatchEvent(event);
    });
}

} // namespace glisk
