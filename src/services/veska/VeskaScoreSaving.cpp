#include "services/veska/VeskaScoreSaving.hpp"

#include "framework/gui/GUIDispatcher.hpp"
#include "framework/lang/ExtendedLocale.hpp"
#include "framework/system/Config.hpp"
#include "services/veska/VeskaConnectFlow.hpp"
#include "services/veska/VeskaGameRemotingMgr.hpp"
#include "services/veska/VeskaGameRemotingMgrMethods.hpp"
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

VeskaLoader& veska()
{
    return VeskaLoader::getInstance();
}

void endSaved()
{
    veska().trackEvent("veska", "score", "save");
    GUIDispatcher::getInstance().dispatchEvent(VeskaLoaderEvent(VeskaLoaderEvent::HIGH_SCORE));
}

void endUnsaved()
{
    GUIDispatcher::getInstance().dispatchEvent(VeskaLoaderEvent(VeskaLoaderEvent::ACHIEVEMENT_PANEL));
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
        endUnsaved();
        return;
    }
    GameService::getInstance().submitScore(m_scoreToSave->score());
    veska().connectFlow().ensureConnection(guarded(this, &VeskaScoreSaving::onConnected), endUnsaved,
                                           ExtendedLocale::loadString("IDS_FB_CONNECT_SAVE_SCORE").text);
}

// An earlier connect may have logged in without reaching the game server.
void VeskaScoreSaving::onConnected()
{
    VeskaConnectFlow& connect = veska().connectFlow();
    if (connect.hasProfile())
        askPublishPermission();
    else
        connect.announcePlayer(guarded(this, &VeskaScoreSaving::askPublishPermission), endUnsaved);
}

void VeskaScoreSaving::askPublishPermission()
{
    veska().addEventListener(VeskaLoaderEvent::FB_PUBLISH_PERMS_UPDATED,
                             {this, &VeskaScoreSaving::sendScore});

    const std::int64_t now = veska().profile->getDayTimeSec();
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
    record->authorizePublishFB(error.empty() && result == Value(true), veska().profile->getDayTimeSec());
    record->save();
    announcePermissionSettled();
}

void VeskaScoreSaving::sendScore()
{
    veska().removeEventListener(VeskaLoaderEvent::FB_PUBLISH_PERMS_UPDATED,
                                {this, &VeskaScoreSaving::sendScore});
    const Value request = Value::map({{"score", m_scoreToSave->score()},
                                      {"stats", veska().metasMgr->getAndFlushMapWinAndUse()},
                                      {"friends", uidsOf(FacebookMgrVeska::getInstance().getFriendsGame())}});
    veska().getRemotingGameMgr().call(
        VeskaGameRemotingMgrMethods::SET_SCORE, request, [](const Value&) { endSaved(); },
        [](const Value&) { endUnsaved(); });
}

} // namespace glisk
