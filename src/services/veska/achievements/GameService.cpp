/*
 * Gives the game one interface to the device's achievements and scores. An operation with
 * callbacks fills the slot and then calls a virtual method of the platform class, which reports
 * back through answerSuccess or answerFailure. Login results travel as events to the listeners.
 */
#include "services/veska/achievements/GameService.hpp"

#include "framework/utils/UtilsDevice.hpp"
#include "runtime/Runtime.hpp"
#include "services/veska/achievements/DummyGameService.hpp"
#include "services/veska/achievements/GameCenterMgr.hpp"
#include "services/veska/achievements/GoogleGameMgr.hpp"

namespace glisk {

bool GameService::isAvailable()
{
    // False exactly on the devices for which getInstance gives the dummy.
    return UtilsDevice::isAndroid() || UtilsDevice::isiOS();
}

GameService& GameService::getInstance()
{
    if (UtilsDevice::isAndroid())
        return runtime().state<GoogleGameMgr>();
    if (UtilsDevice::isiOS())
        return runtime().state<GameCenterMgr>();
    return runtime().state<DummyGameService>();
}

void GameService::loadAchievements(Callback success, Callback failure)
{
    // The slot must be filled before the request, or an answer given inside it would find the
    // wrong callbacks.
    setCallbacks(std::move(success), std::move(failure), {});
    requestAchievements();
}

void GameService::progressAchievement(const VeskaAchievement& achievement, int progress, int step,
                                      Callback success, Callback failure, Value params)
{
    setCallbacks(std::move(success), std::move(failure), std::move(params));
    // The platforms read different arguments: GameCenterMgr uses the percentage, GoogleGameMgr the
    // step count.
    reportProgress(achievement, progress, step);
}

void GameService::completeAchievement(const VeskaAchievement& achievement, Callback success, Callback failure,
                                      Value params)
{
    setCallbacks(std::move(success), std::move(failure), std::move(params));
    reportCompletion(achievement);
}

void GameService::showAchievements(Callback success, Callback failure, Value params)
{
    setCallbacks(std::move(success), std::move(failure), std::move(params));
    openAchievementsView();
}

void GameService::submitScore(int score, const std::string& leaderboardId)
{
    reportScore(score, leaderboardId);
}

void GameService::dispatchLoggedIn()
{
    dispatchEvent(GameServiceEvent(GameServiceEvent::LOGGED_IN));
}

void GameService::dispatchLoggedInFailed()
{
    dispatchEvent(GameServiceEvent(GameServiceEvent::LOGGED_IN_ERROR));
}

void GameService::dispatchLoggedOut()
{
    dispatchEvent(GameServiceEvent(GameServiceEvent::LOGGED_OUT));
}

void GameService::setCallbacks(Callback success, Callback failure, Value params)
{
    m_slot = {std::move(success), std::move(failure), std::move(params)};
}

void GameService::triggerCallback(Callback callback)
{
    // The callback was passed by value, so emptying the slot does not destroy it. Emptying before
    // the call lets the callback start another operation, whose own callbacks then stay in the
    // slot. Without a callback the slot is emptied all the same.
    const Value params = std::exchange(m_slot, {}).params;
    if (callback)
        callback(params);
}

} // namespace glisk
