#pragma once

#include "services/veska/achievements/AAchievements.hpp"
#include "services/veska/achievements/MetasHost.hpp"

namespace glisk {

class MetasMgrEvent : public Event
{
public:
    static constexpr EventType READY = "MetasMgrEvent.READY";
    static constexpr EventType SUCCESS_WON = "MetasMgrEvent.SUCCESS_WON";

    using Event::Event;
};

/// Counts the statistics, tests the achievements after every change and reports them to the GameService.
/// Only statistics are saved: at each start, the achievements that they meet are won again in silence.
class MetasMgr : public AAchievements
{
public:
    using AchievementMap = std::map<std::string, Ref<VeskaAchievement>, std::less<>>;

    /// The statistics live in the save record, on the game server, or in the record and on the portal.
    static constexpr std::string_view MODE_VESKA_LOCALE = "MetasMgr.MODE_VESKA_LOCALE";
    static constexpr std::string_view MODE_VESKA_REMOTE = "MetasMgr.MODE_VESKA_REMOTE";
    static constexpr std::string_view MODE_QUARNEL = "MetasMgr.MODE_QUARNEL";
    static constexpr std::string_view MODE_FELVANE = "MetasMgr.MODE_FELVANE";

    static constexpr const char* GAMES_LOADED = "games_loaded";
    static constexpr const char* GAMES_PLAYED = "games_played";
    static constexpr const char* GAMES_ENDED = "games_ended";
    static constexpr const char* SCORES = "scores";
    static constexpr const char* HIGHSCORE = "highscore";
    static constexpr const char* BEST_LEVEL_REACHED = "best_level_reached";

    explicit MetasMgr(std::shared_ptr<MetasHost> host = MetasHost::ofFacade()) : m_host(std::move(host)) {}

    void gameStarted() override;
    void gameEnded() override { updateStat(GAMES_ENDED, 1); }
    void gameLoaded() override { updateStat(GAMES_LOADED, 1); }

    /// Both send READY inside the call. `data` is the server's record, with "stats" and "achievements".
    void initializeVeskaRemote(const XmlDocument& description, const Value& data);
    void initializeVeskaLocale(const XmlDocument& description);
    bool isReady() const { return m_ready; }

    /// The record that remote mode sends to the server.
    Value toRemoteObject() const;
    /// How often each statistic changed since the last call; empty outside remote mode.
    Value getAndFlushMapWinAndUse();

    /// An id that is not declared is ignored.
    void updateStat(std::string_view id, const Value& value);
    bool isExistingStat(std::string_view id) const { return getStat(id) != nullptr; }
    /// Null for an id that is not declared.
    const VeskaStat* getStat(std::string_view id) const;

    /// True on every seventh call, and on every fourth.
    bool askDisplayAdditionalDialog();
    bool askDisplayOffers();
    /// The post of a new high score, else of the run's last medal, else null.
    Ref<FacebookStream> getGameEndedStream();

    const AchievementMap& getAchievements() const { return m_achievements; }
    const AchievementList& getListAchievements() const { return m_list; }

    /// By achievement id; 0 for one that is not declared.
    int getCurValue(std::string_view id) const;
    int getCompletion(std::string_view id) const;
    int getStep(std::string_view id) const;

protected:
    static constexpr const char* GAMES_NO_PUBLISH = "games_no_publish";
    static constexpr const char* GAMES_NO_OFFERS = "games_no_offers";

    void setMode(std::string_view mode) { m_mode = mode; }

private:
    using Measure = int (VeskaAchievementsCondition::*)(const VeskaStat*) const;

    void start(const XmlDocument& description, const Value& values, const Value& won);
    void announceReady();
    void onServiceLoginChanged();

    bool isMet(const VeskaAchievement& achievement) const;
    int sumOverConditions(std::string_view id, Measure measure) const;
    void testAchievements();
    void winInPlay(const Ref<VeskaAchievement>& achievement);

    int valueOf(std::string_view id) const;
    bool countUpTo(std::string_view id, int limit);
    void resetStat(std::string_view id);
    void saveStat(const VeskaStat& stat);
    void sendPendingUpdate();

    std::shared_ptr<MetasHost> m_host;
    std::string_view m_mode = MODE_VESKA_LOCALE;
    StatMap m_stats;
    AchievementMap m_achievements;
    AchievementList m_list;
    AchievementList m_recentWins;
    int m_lastHighScore = 0;
    bool m_ready = false;

    /// Each update carries the whole record, so one pending update stands for any number.
    bool m_updatePending = false;
    bool m_updateInFlight = false;
    Value m_useCounts = Value::map();
};

} // namespace glisk
