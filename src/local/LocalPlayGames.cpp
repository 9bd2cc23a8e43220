/*
 * Keeps achievements in m_records and tells the one listener how each request ended. Requests go
 * through request(), which waits for the conduct, applies the effect on success and then reports;
 * signOut() acts at once and reports nothing. No request checks m_signedIn.
 */
#include "local/LocalPlayGames.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/time/Clock.hpp"

#include <algorithm>

namespace glisk {

void LocalPlayGames::create(Logger, OutcomeListener listener)
{
    // A later call replaces the listener. Answers that come while there is none are dropped,
    // though their effects still apply.
    m_listener = std::move(listener);
}

void LocalPlayGames::signIn()
{
    request("signIn", Value::list(), Outcome::SignInSucceeded, Outcome::SignInFailed,
            [this] { m_signedIn = true; });
}

void LocalPlayGames::signOut()
{
    receive("signOut");
    m_signedIn = false;
}

void LocalPlayGames::increment(const std::string& id, int steps)
{
    request("increment", Value::list({id, steps}), Outcome::Incremented, Outcome::IncrementFailed,
            [this, id, steps] {
                PlayGamesAchievement& record = recordToUpdate(id);
                // Adds no more than is left and never takes away: at 8 of 10 steps, an increment
                // of 5 adds 2, and a negative one adds 0.
                record.currentSteps += std::max(0, std::min(steps, record.totalSteps - record.currentSteps));
            });
}

void LocalPlayGames::unlock(const std::string& id)
{
    request("unlock", Value::list({id}), Outcome::Unlocked, Outcome::UnlockFailed, [this, id] {
        PlayGamesAchievement& record = recordToUpdate(id);
        record.state = PlayGamesAchievement::STATE_UNLOCKED;
        // Fills the steps up too, so that an unlocked record does not show partial progress.
        record.currentSteps = record.totalSteps;
    });
}

void LocalPlayGames::reveal(const std::string& id)
{
    request("reveal", Value::list({id}), Outcome::Revealed, Outcome::RevealFailed);
}

void LocalPlayGames::loadAchievements()
{
    request("loadAchievements", Value::list(), Outcome::AchievementsLoaded, Outcome::LoadFailed);
}

void LocalPlayGames::showAchievements()
{
    // The view counts as dismissed whether or not it could be shown, so success and failure are
    // the same outcome.
    request("showAchievements", Value::list(), Outcome::AchievementsViewDismissed,
            Outcome::AchievementsViewDismissed);
}

void LocalPlayGames::showLeaderboard(const std::string& leaderboardId)
{
    request("showLeaderboard", Value::list({leaderboardId}), Outcome::LeaderboardViewDismissed,
            Outcome::LeaderboardViewDismissed);
}

void LocalPlayGames::submitScore(const std::string& leaderboardId, int score)
{
    request("submitScore", Value::list({leaderboardId, score}), Outcome::ScoreSubmitted,
            Outcome::ScoreFailed);
}

void LocalPlayGames::request(const std::string& call, Value args, Outcome success, Outcome failure,
                             std::function<void()> effect)
{
    answerLater(call, std::move(args), [this, success, failure, effect = std::move(effect)](Conduct conduct) {
        const Outcome outcome = conduct == Conduct::Answer ? success : failure;
        // Where success and failure are the same outcome, this test holds on a refusal too, so
        // such a request must not pass an effect that needs an answer.
        if (outcome == success && effect)
            effect();
        // Only a loaded list carries the records; other outcomes come with an empty one.
        if (m_listener)
            m_listener(outcome, outcome == Outcome::AchievementsLoaded ? m_records : Records{});
    });
}

PlayGamesAchievement& LocalPlayGames::recordToUpdate(const std::string& id)
{
    const auto found = std::ranges::find(m_records, id, &PlayGamesAchievement::id);
    // An unknown id gets a new record instead of an error, so achievements need no setup before
    // their first update. The time is stamped even if the caller then changes nothing.
    PlayGamesAchievement& record = found != m_records.end() ? *found : m_records.emplace_back();
    record.id = id;
    record.lastUpdated = runtime().clock().epochMillis();
    return record;
}

} // namespace glisk
