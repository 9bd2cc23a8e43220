/*
 * Saves a score through a chain of callbacks: connect the player, make the player known to the
 * game server, settle the permission to publish, then send. The score waits in m_scoreToSave
 * meanwhile. The permission step reports through an event on VeskaLoader even when nothing was
 * asked, which gives sendScore a single way in. Success and failure both end in finish, which
 * takes the wait pop-up down before it sends the closing event.
 */
#include "services/veska/VeskaScoreSaving.hpp"

#include "framework/gui/GUIDispatcher.hpp"
#include "framework/gui/PopUpMgrNx.hpp"
#include "framework/lang/ExtendedLocale.hpp"
#include "framework/system/Config.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/library/ClassScope.hpp"
#include "runtime/time/Timer.hpp"
#include "services/veska/VeskaConnectFlow.hpp"
#include "services/veska/VeskaGameRemotingMgr.hpp"
#include "services/veska/VeskaGameRemotingMgrMethods.hpp"
#include "services/veska/VeskaLayers.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/VeskaMobileSavedDatas.hpp"
#include "services/veska/VeskaProfile.hpp"
#include "services/veska/achievements/GameService.hpp"
#include "services/veska/achievements/MetasMgr.hpp"
#include "services/viral/FacebookMgrVeska.hpp"

#include <cstdint>
#include <cstdlib>

namespace glisk {
namespace {

constexpr std::int64_t SECONDS_A_DAY = 86'400;
/// A save that is over by then shows nothing, so that nothing flashes.
constexpr double WAIT_DELAY_MILLIS = 600;

VeskaLoader& veska()
{
    return VeskaLoader::getInstance();
}

void announcePermissionSettled()
{
    veska().dispatchEvent(VeskaLoaderEvent(VeskaLoaderEvent::FB_PUBLISH_PERMS_UPDATED));
}

} // namespace

void VeskaScoreSaving::saveScore(Ref<AScore> score)
{
    m_scoreToSave = std::move(score);
    if (Config::get("AndroidQor").toBool()) {
        finish(false);
        return;
    }
    // Goes out before the connection is asked for, so that the device's service is given the score
    // even when the player does not connect.
    GameService::getInstance().submitScore(m_scoreToSave->score());
    veska().connectFlow().ensureConnection(guarded(this, &VeskaScoreSaving::onConnected),
                                           guarded(this, [this] { finish(false); }),
                                           ExtendedLocale::loadString("IDS_FB_CONNECT_SAVE_SCORE").text);
}

void VeskaScoreSaving::onConnected()
{
    // Stops a delay left from an earlier save, which could no longer be reached once m_waitDelay
    // is replaced.
    hideWait();
    m_waitDelay = Timer::after(WAIT_DELAY_MILLIS, {this, &VeskaScoreSaving::showWait});

    // An earlier connect may have logged in without reaching the game server.
    VeskaConnectFlow& connect = veska().connectFlow();
    if (connect.hasProfile())
        askPublishPermission();
    else
        connect.announcePlayer(guarded(this, &VeskaScoreSaving::askPublishPermission),
                               guarded(this, [this] { finish(false); }));
}

void VeskaScoreSaving::askPublishPermission()
{
    // Registered before the branch below, because the else branch sends the event at once.
    veska().addEventListener(VeskaLoaderEvent::FB_PUBLISH_PERMS_UPDATED,
                             {this, &VeskaScoreSaving::sendScore});

    const std::int64_t now = veska().profile->getDayTimeSec();
    // Only whole days count, and the limit must be exceeded: after 7 days and 23 hours, 687,600 /
    // 86,400 gives 7 and nothing is asked; after 8 days it gives 8 and the request goes out. The
    // absolute value makes a stored time that lies in the future count as well.
    const std::int64_t days = std::abs(now - veska().getSavedDatas()->timeAskPublishFB()) / SECONDS_A_DAY;
    FacebookMgr& facebook = FacebookMgrVeska::getInstance();
    if (facebook.isConnected() && days > DAYS_BETWEEN_PERMISSION_REQUESTS) {
        facebook.requestNewFacebookPublishPermissions(std::string(FacebookMgr::PERMISSION_PUBLISH_OG),
                                                      guarded(this, &VeskaScoreSaving::onPublishPermission));
    } else {
        announcePermissionSettled();
    }
}

// A request that timed out has no error, but no result either.
void VeskaScoreSaving::onPublishPermission(const Value& result, const std::string& error)
{
    const auto record = veska().getSavedDatas();
    // A refusal is recorded with the time too. The answer decides only what is recorded: the score
    // is sent either way.
    record->authorizePublishFB(error.empty() && result == Value(true), veska().profile->getDayTimeSec());
    record->save();
    announcePermissionSettled();
}

void VeskaScoreSaving::sendScore()
{
    // Removed first, so that a later permission event does not send the score again.
    veska().removeEventListener(VeskaLoaderEvent::FB_PUBLISH_PERMS_UPDATED,
                                {this, &VeskaScoreSaving::sendScore});
    const Value request = Value::map({{"score", m_scoreToSave->score()},
                                      {"stats", veska().metasMgr->getAndFlushMapWinAndUse()},
                                      {"friends", uidsOf(FacebookMgrVeska::getInstance().getFriendsGame())}});
    veska().getRemotingGameMgr().call(VeskaGameRemotingMgrMethods::SET_SCORE, request,
                                      guarded(this, [this](const Value&) { finish(true); }),
                                      guarded(this, [this](const Value&) { finish(false); }));
}

void VeskaScoreSaving::showWait()
{
    const auto wait = runtime().classes().create<PopUpContentNx>("net.tarvik.veska.SavingScore");
    m_wait = wait;
    veska().addVeskaModule(wait);
}

void VeskaScoreSaving::hideWait()
{
    if (const auto delay = std::exchange(m_waitDelay, nullptr))
        delay->stop();
    // The pop-up may already be gone, since m_wait holds it only weakly. Both members are emptied,
    // so a repeated call does nothing.
    if (const auto wait = std::exchange(m_wait, {}).lock())
        veska().layers().modules().popUps().removePopup(*wait);
}

void VeskaScoreSaving::finish(bool saved)
{
    // An answer 400 ms after connecting stops the delay before the pop-up is made; one after 900
    // ms removes the pop-up shown at 600.
    hideWait();
    if (saved)
        veska().trackEvent("veska", "score", "save");
    GUIDispatcher::getInstance().dispatchEvent(
        VeskaLoaderEvent(saved ? VeskaLoaderEvent::HIGH_SCORE : VeskaLoaderEvent::ACHIEVEMENT_PANEL));
}

} // namespace glisk
