#pragma once

#include "runtime/events/EventDispatcher.hpp"
#include "services/veska/achievements/MetasDescription.hpp"

namespace glisk {

class GameServiceEvent : public Event
{
public:
    static constexpr EventType LOGGED_IN = "GameServiceEvent.LOGGED_IN";
    static constexpr EventType LOGGED_IN_ERROR = "GameServiceEvent.LOGGED_IN_ERROR";
    static constexpr EventType LOGGED_OUT = "GameServiceEvent.LOGGED_OUT";

    using Event::Event;
};

/// Carries achievements and scores to the device's own game service.
///
/// There is one slot for callbacks: an operation that takes them replaces those before it, and the next
/// answer, whichever operation it belongs to, empties the slot. An answer may come inside the call.
class GameService : public EventDispatcher
{
public:
    /// Gets the operation's `params`.
    using Callback = std::function<void(const Value& params)>;

    static constexpr const char* LEADERBOARD_ID = "Highscores";

    static bool isAvailable();
    /// Chosen by the device at the first call.
    static GameService& getInstance();

    virtual void signIn() {}
    virtual void signOut() {}
    void loadAchievements(Callback success, Callback failure);
    /// `progress` is in percent.
    void progressAchievement(const VeskaAchievement& achievement, int progress, int step,
                             Callback success = {}, Callback failure = {}, Value params = {});
    void completeAchievement(const VeskaAchievement& achievement, Callback success = {},
                             Callback failure = {}, Value params = {});
    void showAchievements(Callback success = {}, Callback failure = {}, Value params = {});
    virtual bool isAuthenticated() { return false; }
    /// Leaves the slot as it is.
    void submitScore(int score = 0, const std::string& leaderboardId = LEADERBOARD_ID);
    /// Raises the achievement's statistics to the progress that the last load reported.
    virtual void mergeStatsAndAchievementFromService(const VeskaAchievement&, StatMap&) {}

    void dispatchLoggedIn();
    void dispatchLoggedInFailed();
    void dispatchLoggedOut();

protected:
    /// What a platform does for each operation, once the slot is filled.
    virtual void requestAchievements() {}
    virtual void reportProgress(const VeskaAchievement&, int /*progress*/, int /*step*/) {}
    virtual void reportCompletion(const VeskaAchievement&) {}
    virtual void openAchievementsView() {}
    virtual void reportScore(int /*score*/, const std::string& /*leaderboardId*/) {}

    void setCallbacks(Callback success, Callback failure, Value params);
    /// Empties the slot, and then calls the callback with the slot's parameter.
    void triggerCallback(Callback callback);
    void answerSuccess() { triggerCallback(m_slot.success); }
    void answerFailure() { triggerCallback(m_slot.failure); }

private:
    struct Slot
    {
        Callback success;
        Callback failure;
        Value params;
    };

    Slot m_slot;
};

} // namespace glisk
