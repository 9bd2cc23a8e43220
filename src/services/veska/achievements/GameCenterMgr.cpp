/*
 * Turns game service operations into calls on the Game Center extension, and its notifications
 * back into answers. request adds a listener and makes the call; onNotification removes the
 * listener and then dispatches a login event or answers the callback slot. A missing extension or
 * a thrown Error takes the same path, as an event that did not succeed.
 */
#include "services/veska/achievements/GameCenterMgr.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/outside/OutsideServices.hpp"

namespace glisk {
namespace {

GameCenter* extension()
{
    return runtime().outside().find<GameCenter>();
}

/// False when there is no extension, or it refuses.
bool attempt(const std::function<void(GameCenter&)>& call)
{
    if (!extension())
        return false;
    try {
        call(*extension());
        return true;
    } catch (const Error& error) {
        Log::trace("GameCenterMgr::request:{}", error.what());
        return false;
    }
}

} // namespace

void GameCenterMgr::signIn()
{
    request(GameCenterEvent::AUTHENTICATION, &GameCenter::authenticateLocalPlayer);
}

bool GameCenterMgr::isAuthenticated()
{
    return extension() && extension()->isAuthenticated();
}

void GameCenterMgr::submitAchievement(const std::string& id, double value, bool banner)
{
    request(GameCenterEvent::ACHIEVEMENT_REPORT,
            [&](GameCenter& center) { center.reportAchievement(id, value, banner); });
}

void GameCenterMgr::requestAchievements()
{
    request(GameCenterEvent::ACHIEVEMENTS_LOAD, &GameCenter::loadAchievements);
}

void GameCenterMgr::reportProgress(const VeskaAchievement& achievement, int progress, int)
{
    submitAchievement(achievement.id(), progress / 100.0, false);
}

void GameCenterMgr::reportCompletion(const VeskaAchievement& achievement)
{
    submitAchievement(achievement.id(), 100, true);
}

void GameCenterMgr::openAchievementsView()
{
    // No notification is awaited here: success means that the call returned without an Error, not
    // that the player has closed the view.
    if (attempt(&GameCenter::showAchievements))
        answerSuccess();
    else
        answerFailure();
}

void GameCenterMgr::reportScore(int score, const std::string& leaderboardId)
{
    request(GameCenterEvent::SCORE_REPORT,
            [&](GameCenter& center) { center.reportScore(leaderboardId, score); });
}

void GameCenterMgr::request(EventType type, const std::function<void(GameCenter&)>& call)
{
    // Listening starts before the call, so that a notification sent during it is not missed.
    if (extension())
        extension()->notifications().addEventListener(type, {this, &GameCenterMgr::onNotification});
    // Going through onNotification also removes the listener just added.
    if (!attempt(call))
        onNotification(GameCenterEvent(type, false));
}

void GameCenterMgr::onNotification(const GameCenterEvent& event)
{
    // Removed before answering, because a callback may start a request of the same type, and a
    // later removal would take away its new listener.
    if (extension())
        extension()->notifications().removeEventListener(event.type(),
                                                         {this, &GameCenterMgr::onNotification});

    if (event.type() == GameCenterEvent::AUTHENTICATION) {
        if (event.succeeded)
            dispatchLoggedIn();
        else
            dispatchLoggedInFailed();
    } else if (event.succeeded) {
        // The list is stored before the answer, so the success callback can read it. A failed load
        // keeps the previous list.
        if (event.type() == GameCenterEvent::ACHIEVEMENTS_LOAD)
            m_loaded = event.achievements;
        answerSuccess();
    } else {
        answerFailure();
    }
}

} // namespace glisk
