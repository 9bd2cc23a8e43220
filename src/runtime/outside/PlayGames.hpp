/*
 * Declares the interface to Google Play Games and the achievement record that it loads. create()
 * takes the two callbacks; the requests themselves return nothing, and their ends arrive at the
 * OutcomeListener. An Outcome carries no id of its achievement or leaderboard, so a listener
 * cannot tell two running requests of one kind apart by it.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace glisk {

struct PlayGamesAchievement
{
    static constexpr int STATE_UNLOCKED = 0;
    static constexpr int STATE_REVEALED = 1;
    static constexpr int TYPE_STANDARD = 0;
    static constexpr int TYPE_INCREMENTAL = 1;

    std::string id;
    std::string name;
    std::string description;
    /// In milliseconds since 1970.
    std::int64_t lastUpdated = 0;
    int state = STATE_REVEALED;
    int type = TYPE_STANDARD;
    // Steps belong to incremental achievements; a standard one is unlocked in one go.
    int currentSteps = 0;
    int totalSteps = 0;
};

/// Google Play Games. Each request but signOut() ends later, in one outcome.
class PlayGames
{
public:
    enum class Outcome
    {
        SignInSucceeded,
        SignInFailed,
        ScoreSubmitted,
        ScoreFailed,
        Unlocked,
        UnlockFailed,
        // The two views end in a dismissal and have no failure of their own here.
        AchievementsViewDismissed,
        LeaderboardViewDismissed,
        Incremented,
        IncrementFailed,
        Revealed,
        RevealFailed,
        AchievementsLoaded,
        LoadFailed
    };

    using Records = std::vector<PlayGamesAchievement>;
    using Logger = std::function<void(const std::string& line)>;
    /// The records are those of AchievementsLoaded.
    using OutcomeListener = std::function<void(Outcome, const Records&)>;

    virtual ~PlayGames() = default;

    virtual void create(Logger log, OutcomeListener listener) = 0;
    virtual bool isSignedIn() const = 0;
    virtual void signIn() = 0;
    virtual void signOut() = 0;
    virtual void increment(const std::string& id, int steps) = 0;
    virtual void unlock(const std::string& id) = 0;
    virtual void reveal(const std::string& id) = 0;
    virtual void loadAchievements() = 0;
    virtual void showAchievements() = 0;
    virtual void showLeaderboard(const std::string& leaderboardId) = 0;
    virtual void submitScore(const std::string& leaderboardId, int score) = 0;
};

} // namespace glisk
