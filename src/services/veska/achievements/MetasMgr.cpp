/*
 * Keeps the statistics and derives the won medals from them. A start fills the statistics, marks
 * the medals already met and sends READY. From then on updateStat drives the work: a changed
 * statistic is tracked, the medals are tested, and saveStat stores the result in the local record
 * or queues it for the server, depending on m_mode. The counters for dialogs, offers and posts are
 * ordinary statistics and take the same path.
 */
#include "services/veska/achievements/MetasMgr.hpp"

#include "runtime/core/Numbers.hpp"
#include "runtime/outside/OutsideServices.hpp"
#include "runtime/outside/QuarnelPortal.hpp"
#include "services/veska/achievements/GameService.hpp"
#include "services/viral/VeskaStreamMgr.hpp"

#include <algorithm>

namespace glisk {
namespace {

constexpr int GAMES_BEFORE_DIALOG = 5;
constexpr int GAMES_BEFORE_OFFER = 2;

} // namespace

void MetasMgr::initializeVeskaLocale(const XmlDocument& description)
{
    // The mode has to stand before READY goes out, since a listener may change a statistic at once
    // and saveStat chooses its destination by the mode.
    setMode(MODE_VESKA_LOCALE);
    // No medal is passed as won, so each one is decided again from the saved statistics.
    start(description, m_host->load().verifiedValues(), {});
    announceReady();
    for (const EventType type : {GameServiceEvent::LOGGED_IN, GameServiceEvent::LOGGED_OUT})
        GameService::getInstance().addEventListener(type, {this, &MetasMgr::onServiceLoginChanged});
}

void MetasMgr::initializeVeskaRemote(const XmlDocument& description, const Value& data)
{
    // Drops an update still waiting from before, as the server's data now replaces those values.
    // An update in flight is left to clear its own flag when it is answered.
    m_updatePending = false;
    start(description, data["stats"], data["achievements"]);
    setMode(MODE_VESKA_REMOTE);
    announceReady();
    // Changes that READY listeners made during the call above were counted too; the count starts
    // afresh after them.
    m_useCounts = Value::map();
}

void MetasMgr::start(const XmlDocument& description, const Value& values, const Value& won)
{
    MetasDescription records = MetasDescription::read(description);
    m_stats = std::move(records.stats);
    m_list = std::move(records.achievements);
    // All statistics get their values before the first medal is tested, since one medal may have
    // conditions on several of them.
    for (auto& [id, stat] : m_stats)
        stat.initialize(values[id]);

    m_achievements.clear();
    for (const auto& achievement : m_list) {
        m_achievements[achievement->id()] = achievement;
        if (won[achievement->id()].toBool()) {
            achievement->win();
        } else if (isMet(*achievement)) {
            // Met but not listed as won: the reward is credited directly, with no toast and no
            // tracking. For a medal won in play, the toast pays the reward as it slides in.
            achievement->win();
            m_host->creditReward(achievement->zots());
        }
    }
    // Runs in remote mode too, so the local record then takes the server's values. Later remote
    // changes are not written to it.
    m_host->save(SavedMetas::of(m_stats));
}

void MetasMgr::announceReady()
{
    dispatchEvent(MetasMgrEvent(MetasMgrEvent::READY));
    m_ready = true;
}

// What is merged is saved and tested with the next change of any statistic.
void MetasMgr::onServiceLoginChanged()
{
    const auto merge = guarded(this, [this](const Value&) {
        for (const auto& achievement : m_list)
            GameService::getInstance().mergeStatsAndAchievementFromService(*achievement, m_stats);
    });
    GameService::getInstance().loadAchievements(merge, {});
}

void MetasMgr::gameStarted()
{
    updateStat(GAMES_PLAYED, 1);
    // The score to beat is noted at the start of the run, for getGameEndedStream to compare with.
    m_lastHighScore = valueOf(HIGHSCORE);
    // Cleared after the count above, so a medal won by merely starting this game is not offered as
    // the run's post.
    m_recentWins.clear();
}

void MetasMgr::updateStat(std::string_view id, const Value& value)
{
    const auto found = m_stats.find(id);
    if (found == m_stats.end())
        return;
    VeskaStat& stat = found->second;
    if (stat.update(value)) {
        if (stat.tracking)
            m_host->trackEvent("stats", stat.id, stat.getSumValue());
        // Testing comes before saving so that a medal won by this change is already in the record
        // that remote mode sends.
        testAchievements();
        saveStat(stat);
    }
    // The profile gets the value as passed in, even when the statistic did not change.
    m_host->updateProfile(stat.id, value);
}

const VeskaStat* MetasMgr::getStat(std::string_view id) const
{
    const auto found = m_stats.find(id);
    return found == m_stats.end() ? nullptr : &found->second;
}

int MetasMgr::valueOf(std::string_view id) const
{
    const VeskaStat* stat = getStat(id);
    return stat ? stat->getSumValue() : 0;
}

bool MetasMgr::isMet(const VeskaAchievement& achievement) const
{
    // With no conditions at all this is true, so such a medal is won at the first test.
    return std::ranges::all_of(achievement.getConditions(), [this](const auto& condition) {
        return condition.checkStat(getStat(condition.statId()));
    });
}

// Progress goes first: reported after a win, it would push that win's toast out of the service's one slot.
void MetasMgr::testAchievements()
{
    // Any change reports all unfinished progress medals again, not just those that depend on the
    // changed statistic.
    for (const auto& achievement : m_list) {
        if (achievement->isProgress() && !achievement->isWon() && !isMet(*achievement)) {
            GameService::getInstance().progressAchievement(*achievement, getCompletion(achievement->id()),
                                                           getStep(achievement->id()));
        }
    }
    for (const auto& achievement : m_list) {
        if (!achievement->isWon() && isMet(*achievement))
            winInPlay(achievement);
    }
}

void MetasMgr::winInPlay(const Ref<VeskaAchievement>& achievement)
{
    // Marked first, so that a statistic changed from within one of the calls below cannot win the
    // medal a second time.
    achievement->win();
    const auto showToast =
        guarded(this, [this](const Value& won) { m_host->showToast(as<VeskaAchievement>(won.toObject())); });
    GameService::getInstance().completeAchievement(*achievement, {}, showToast, Value::object(achievement));
    m_recentWins.push_back(achievement);
    m_host->trackEvent("achievements", achievement->id(), 0);
}

int MetasMgr::sumOverConditions(std::string_view id, Measure measure) const
{
    const auto found = m_achievements.find(id);
    if (found == m_achievements.end())
        return 0;
    int sum = 0;
    for (const auto& condition : found->second->getConditions())
        sum = wrappingAdd(sum, (condition.*measure)(getStat(condition.statId())));
    return sum;
}

int MetasMgr::getCurValue(std::string_view id) const
{
    return sumOverConditions(id, &VeskaAchievementsCondition::getCurValue);
}

int MetasMgr::getStep(std::string_view id) const
{
    return sumOverConditions(id, &VeskaAchievementsCondition::getStep);
}

int MetasMgr::getCompletion(std::string_view id) const
{
    const auto found = m_achievements.find(id);
    if (found == m_achievements.end())
        return 0;
    // A won medal stays at 100 even if its statistics are reset or, in remote mode, fall short of
    // its conditions.
    if (found->second->isWon())
        return 100;
    const auto count = static_cast<double>(found->second->getConditions().size());
    const int sum = sumOverConditions(id, &VeskaAchievementsCondition::getCompletion);
    // The mean of the conditions' percentages: 100 and 33 add up to 133, and 66.5 becomes 67.
    // Having no conditions gives 0 instead of a division by zero.
    return count > 0 ? toInt(roundHalfUp(sum / count)) : 0;
}

bool MetasMgr::askDisplayAdditionalDialog()
{
    return countUpTo(GAMES_NO_PUBLISH, GAMES_BEFORE_DIALOG);
}

bool MetasMgr::askDisplayOffers()
{
    return countUpTo(GAMES_NO_OFFERS, GAMES_BEFORE_OFFER);
}

bool MetasMgr::countUpTo(std::string_view id, int limit)
{
    // For a statistic that adds up from 0 and a limit of 5, six calls raise it to 6 and the
    // seventh passes and resets it. An undeclared id stays at 0 and never passes. GAMES_NO_PUBLISH
    // is also moved by getGameEndedStream, so games without a post bring the dialog nearer.
    const bool passed = valueOf(id) > limit;
    if (passed)
        resetStat(id);
    else
        updateStat(id, 1);
    return passed;
}

Ref<FacebookStream> MetasMgr::getGameEndedStream()
{
    if (valueOf(HIGHSCORE) > m_lastHighScore) {
        // Raising the mark keeps a second call in the same run from offering the same score; that
        // call falls through to the medals.
        m_lastHighScore = valueOf(HIGHSCORE);
        resetStat(GAMES_NO_PUBLISH);
        return VeskaStreamMgr::getInstance().createStreamFB("score");
    }
    if (!m_recentWins.empty()) {
        resetStat(GAMES_NO_PUBLISH);
        return m_recentWins.back()->attachement();
    }
    updateStat(GAMES_NO_PUBLISH, 1);
    return nullptr;
}

void MetasMgr::resetStat(std::string_view id)
{
    if (const auto found = m_stats.find(id); found != m_stats.end()) {
        // A reset is saved like a change, but it tests no medals and is not passed to tracking or
        // updateProfile.
        found->second.reset();
        saveStat(found->second);
    }
}

void MetasMgr::saveStat(const VeskaStat& stat)
{
    if (m_mode == MODE_VESKA_REMOTE) {
        m_updatePending = true;
        m_host->automaticUse(stat.id);
        // Counts changes, not amounts, and a reset counts as one.
        m_useCounts.set(stat.id, wrappingAdd(m_useCounts[stat.id].toInt(), 1));
        sendPendingUpdate();
        return;
    }
    m_host->save(SavedMetas::of(m_stats));
    if (auto* portal = runtime().outside().find<QuarnelPortal>(); portal && m_mode == MODE_QUARNEL)
        portal->submitStat(stat.id, stat.getSumValue());
}

void MetasMgr::sendPendingUpdate()
{
    if (!m_updatePending || m_updateInFlight)
        return;
    // Both flags are set before the call, so an answer that comes back at once finds them right.
    // Three quick changes make two updates: the first goes out, the others leave one pending, and
    // the answer sends it. A failed update is not repeated; its values travel with the next
    // change.
    m_updatePending = false;
    m_updateInFlight = true;
    const auto sendNext = guarded(this, [this] {
        m_updateInFlight = false;
        sendPendingUpdate();
    });
    m_host->updateRecords(toRemoteObject(), sendNext);
}

Value MetasMgr::toRemoteObject() const
{
    Value won = Value::list();
    for (const auto& achievement : m_list) {
        if (achievement->isWon())
            won.push(achievement->id());
    }
    // getValue keeps the separate counts of a map statistic, which its sum would lose.
    Value stats = Value::map();
    for (const auto& [id, stat] : m_stats)
        stats.set(id, stat.getValue());
    return Value::map({{"achievements", won}, {"stats", stats}});
}

Value MetasMgr::getAndFlushMapWinAndUse()
{
    return std::exchange(m_useCounts, Value::map());
}

} // namespace glisk
