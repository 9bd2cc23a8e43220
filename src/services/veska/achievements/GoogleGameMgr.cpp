/*
 * Carries game service operations to the Play Games extension and merges what it reports into the
 * game's statistics. The extension reports to onOutcome, which stores loaded records, answers the
 * callback slot and dispatches login events. Operations other than signing in and out first pass
 * requireSignedIn, which also keeps them from using a null extension. Progress reports and merging
 * need the records of an earlier successful load.
 */
#include "services/veska/achievements/GoogleGameMgr.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Numbers.hpp"
#include "runtime/outside/OutsideServices.hpp"

#include <algorithm>
#include <optional>

namespace glisk {
namespace {

/// The value of a statistic that the record stands for, if it tells one.
std::optional<int> targetOf(const PlayGamesAchievement& record, int threshold)
{
    // A record without steps tells only whether the goal is met: unlocked stands for the full
    // threshold, and another state gives no value.
    if (record.type != PlayGamesAchievement::TYPE_INCREMENTAL)
        return record.state == PlayGamesAchievement::STATE_UNLOCKED ? std::optional(threshold) : std::nullopt;
    if (record.totalSteps != threshold)
        Log::trace("GoogleGameMgr::merge:{} has {} steps, not {}", record.id, record.totalSteps, threshold);
    if (record.totalSteps <= 0)
        return std::nullopt;
    // Steps are scaled to the statistic: 4 of 10 steps with a threshold of 50 give 20.
    return toInt(static_cast<double>(record.currentSteps) / record.totalSteps * threshold);
}

} // namespace

void GoogleGameMgr::construct()
{
    GameService::construct();
    m_extension = runtime().outside().find<PlayGames>();
    if (m_extension)
        m_extension->create([](const std::string&) {}, guarded(this, &GoogleGameMgr::onOutcome));
}

void GoogleGameMgr::onOutcome(PlayGames::Outcome outcome, const PlayGames::Records& records)
{
    using enum PlayGames::Outcome;
    switch (outcome) {
    case SignInSucceeded:
        return dispatchLoggedIn();
    case SignInFailed:
        // A pending operation gets its failure before the listeners hear of the failed login.
        answerFailure();
        return dispatchLoggedInFailed();
    case AchievementsLoaded:
        // Stored before the answer, so that the success callback can already merge the new
        // records.
        m_loaded = records;
        return answerSuccess();
    case ScoreSubmitted:
    case Unlocked:
    // The success callback of showAchievements therefore runs when the view is closed, not when it
    // opens.
    case AchievementsViewDismissed:
    case LeaderboardViewDismissed:
    case Incremented:
    case Revealed:
        return answerSuccess();
    case ScoreFailed:
    case UnlockFailed:
    case IncrementFailed:
    case RevealFailed:
    case LoadFailed:
        return answerFailure();
    }
}

void GoogleGameMgr::signIn()
{
    if (m_extension)
        m_extension->signIn();
}

void GoogleGameMgr::signOut()
{
    if (m_extension)
        m_extension->signOut();
}

bool GoogleGameMgr::isAuthenticated()
{
    return m_extension && m_extension->isSignedIn();
}

bool GoogleGameMgr::requireSignedIn()
{
    if (isAuthenticated())
        return true;
    answerFailure();
    return false;
}

PlayGamesAchievement* GoogleGameMgr::loadedRecord(const VeskaAchievement& achievement)
{
    const auto found = std::ranges::find(m_loaded, achievement.idGoogle(), &PlayGamesAchievement::id);
    // The pointer leads into m_loaded and is valid only until the next load replaces the records.
    // It is null as well when nothing has been loaded yet.
    return found == m_loaded.end() ? nullptr : &*found;
}

void GoogleGameMgr::requestAchievements()
{
    if (requireSignedIn())
        m_extension->loadAchievements();
}

// The service only takes increments, so nothing can be sent until its own count is known.
void GoogleGameMgr::reportProgress(const VeskaAchievement& achievement, int, int step)
{
    if (!requireSignedIn())
        return;
    if (PlayGamesAchievement* record = loadedRecord(achievement)) {
        // With 3 steps known and 5 reached, 2 are sent and the record then holds 5, so a following
        // report of 6 sends 1 without another load.
        const double known = std::exchange(record->currentSteps, step);
        m_extension->increment(achievement.idGoogle(), toInt(step - known));
    }
}

void GoogleGameMgr::reportCompletion(const VeskaAchievement& achievement)
{
    if (requireSignedIn())
        m_extension->unlock(achievement.idGoogle());
}

void GoogleGameMgr::openAchievementsView()
{
    if (requireSignedIn())
        m_extension->showAchievements();
}

void GoogleGameMgr::reportScore(int score, const std::string& leaderboardId)
{
    if (requireSignedIn())
        m_extension->submitScore(leaderboardId, score);
}

void GoogleGameMgr::revealAchievement(const std::string& idGoogle)
{
    if (requireSignedIn())
        m_extension->reveal(idGoogle);
}

void GoogleGameMgr::showLeaderboards(const std::string& leaderboardId)
{
    if (requireSignedIn())
        m_extension->showLeaderboard(leaderboardId);
}

void GoogleGameMgr::mergeStatsAndAchievementFromService(const VeskaAchievement& achievement, StatMap& stats)
{
    const PlayGamesAchievement* record = requireSignedIn() ? loadedRecord(achievement) : nullptr;
    if (!record)
        return;
    // One step count cannot be split over several statistics. An unlocked record without steps has
    // no such limit: conditions of 10 and 3 set their statistics to 10 and 3.
    if (record->type == PlayGamesAchievement::TYPE_INCREMENTAL && achievement.getConditions().size() > 1) {
        Log::trace("GoogleGameMgr::merge:the steps of {} cannot be shared among its conditions", record->id);
        return;
    }
    for (const auto& condition : achievement.getConditions()) {
        const auto stat = stats.find(condition.statId());
        const std::optional<int> target = targetOf(*record, condition.getStatValue());
        // A condition whose statistic is not in the map is passed over.
        if (target && stat != stats.end())
            stat->second.setTo(*target);
    }
}

} // namespace glisk
