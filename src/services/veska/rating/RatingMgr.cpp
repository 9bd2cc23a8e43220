/*
 * Decides when to invite the player to rate the game, and follows the platform's dialog to its
 * end. showRatingPopup() installs the listener and a timer, then shows the dialog. Its answers, a
 * failure to show and the timer all lead to onOutcome(), which saves a lasting answer and lets the
 * caller go on. initialize() must come first, since without the facility nothing is shown.
 */
#include "services/veska/rating/RatingMgr.hpp"

#include "framework/lang/ExtendedLocale.hpp"
#include "framework/system/Config.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/outside/OutsideServices.hpp"
#include "runtime/time/Timer.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/VeskaMobileSavedDatas.hpp"
#include "services/veska/achievements/MetasMgr.hpp"

namespace glisk {

RatingMgr& RatingMgr::getInstance()
{
    return runtime().state<RatingMgr>();
}

void RatingMgr::initialize()
{
    m_facility = runtime().outside().find<AppRating>();
    if (!m_facility)
        return;
    m_facility->setStoreIds(Config::fields().bundleID, Config::get("ratingAppID").toString());
    m_facility->setDebugMode(true);
    m_facility->setTexts({.title = ExtendedLocale::loadString("IDS_TITLE_RATING").text,
                          .message = ExtendedLocale::loadString("IDS_MSG_RATING").text,
                          .rate = ExtendedLocale::loadString("IDS_ACCEPTED_TO_RATE").text,
                          .later = ExtendedLocale::loadString("IDS_RATE_LATER").text,
                          .decline = ExtendedLocale::loadString("IDS_REFUSE_RATE").text});
    m_shown = false;
    const auto record = VeskaLoader::getInstance().getSavedDatas();
    m_hasRate = record->hasRate;
    m_refuseRate = record->refuseRate;
}

bool RatingMgr::canShowRating() const
{
    const VeskaStat* gamesEnded = VeskaLoader::getInstance().metasMgr->getStat(MetasMgr::GAMES_ENDED);
    const int games = gamesEnded ? gamesEnded->getSumValue() : 0;
    // With the first invitation at 2 games and a step of 3, 5 games give (5 - 2) % 3 = 0 and
    // qualify, while 4 give 2 and do not. A missing statistic counts as 0 games, which is below
    // the minimum.
    return games >= MINIMUN_GAMES && (games - MINIMUN_GAMES) % FREQUENCY_GAME == 0;
}

bool RatingMgr::showRatingPopup(std::function<void()> callback, bool force)
{
    m_callback = std::move(callback);
    // Forcing skips the earlier answers, the once-a-launch rule and the count of games, but not
    // the need for a facility. On false the callback is not run, so the caller must go on by
    // itself.
    if (!m_facility || !(force || (isEnable() && canShowRating())))
        return false;
    // The listener and the timer are in place before show(), so an outcome reported during that
    // call is handled too.
    addEvent();
    m_shown = true;
    m_displayWait = Timer::after(DISPLAY_WAIT_MILLIS, {this, &RatingMgr::onDisplayWaitOver});
    try {
        m_facility->show();
    } catch (const Error& error) {
        Log::warning("The rating dialog could not be shown: {}", error.what());
        onOutcome(AppRating::Outcome::Cancelled);
    }
    return true;
}

void RatingMgr::addEvent()
{
    m_facility->setListener(guarded(this, &RatingMgr::onOutcome));
}

void RatingMgr::removeEvent()
{
    m_facility->setListener({});
}

void RatingMgr::onOutcome(AppRating::Outcome outcome)
{
    if (const auto wait = std::exchange(m_displayWait, nullptr))
        wait->stop();
    // Being displayed only ends the wait. The listener stays, because the player's answer is still
    // to come.
    if (outcome == AppRating::Outcome::Displayed)
        return;
    const auto record = VeskaLoader::getInstance().getSavedDatas();
    if (outcome == AppRating::Outcome::Rated) {
        record->hasRate = m_hasRate = true;
        record->save();
    } else if (outcome == AppRating::Outcome::Declined) {
        record->refuseRate = m_refuseRate = true;
        record->save();
    }
    // Outcomes other than a rating or a refusal save nothing, so the player can be invited again
    // in a later launch.
    onRemoveRatingPopup();
}

void RatingMgr::onDisplayWaitOver()
{
    Log::warning("The rating dialog did not show; the game goes on without it");
    onOutcome(AppRating::Outcome::Cancelled);
}

void RatingMgr::onRemoveRatingPopup()
{
    removeEvent();
    // The member is emptied before the call, so the callback runs once and may itself ask for
    // another pop-up with a new callback.
    if (const auto callback = std::exchange(m_callback, {}))
        callback();
}

} // namespace glisk
