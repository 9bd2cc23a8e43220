/*
 * Forwards the events of a run to up to three reporting channels and keeps no state of its own.
 * The portal tracker and VornTracker are looked up at each call and skipped when absent, while the
 * Flurry calls are made unconditionally. Flurry hears only of a run's start and end, VornTracker
 * only of levels beginning, and the portal of every event here.
 */
#include "game/RunAnalytics.hpp"

#include "framework/system/FlurryFacade.hpp"
#include "framework/system/VornTracker.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/outside/OutsideServices.hpp"
#include "runtime/outside/PortalTracker.hpp"

#include <array>

namespace glisk {
namespace {

struct OutcomeNames
{
    const char* portal;
    const char* flurry;
};

/// By outcome. The services' reports are keyed on these spellings.
constexpr std::array<OutcomeNames, 3> OUTCOMES{{
    {"win game", "WIN"},
    {"loose game", "LOSE"},
    {"exit game", "QUIT"},
}};

PortalTracker* portalTracker()
{
    return runtime().outside().find<PortalTracker>();
}

void logGame(std::string_view kind, std::string_view action)
{
    FlurryFacade::log(kind, FlurryTag::GAME, Value::map({{"action", action}}));
}

} // namespace

void RunAnalytics::runBegan()
{
    if (auto* portal = portalTracker())
        portal->beginGame(0);
    logGame(FlurryType::START_TIMED_EVENT, "START");
    // Level 1 is reported from here, so a caller that also reported it would send it twice.
    levelBegan(1, 0);
}

void RunAnalytics::runEnded(Outcome outcome, int score)
{
    // The enumerator's number is the index, so OUTCOMES must keep the enum's order: Lost is 1 and
    // gives LOSE.
    const OutcomeNames& names = OUTCOMES.at(static_cast<int>(outcome));
    if (auto* portal = portalTracker())
        portal->endGame(score, names.portal);
    logGame(FlurryType::END_TIMED_EVENT, names.flurry);
}

void RunAnalytics::levelBegan(int number, int score)
{
    if (auto* portal = portalTracker())
        portal->beginLevel(number, score);
    if (auto* tracker = VornTracker::getInstance())
        tracker->trackEvent(VornTrackerCategory::GAME, "level", {}, number);
}

void RunAnalytics::levelPassed(int score)
{
    if (auto* portal = portalTracker())
        portal->endLevel(score);
}

void RunAnalytics::trickCompleted(std::string_view name)
{
    if (auto* portal = portalTracker())
        portal->customMessage("Complete trick : " + std::string(name));
}

void RunAnalytics::riderFell()
{
    if (auto* portal = portalTracker())
        portal->customMessage("Player fall");
}

} // namespace glisk
