/*
 * Takes the player from a pop-up that asks for a login to a profile made from the game server's
 * answer. A login first logs out, then waits for the network's events; once it is ready, the saved
 * record and the access token are brought up to date, the page likes are read and "Init" is sent.
 * The steps depend on that order, because "Init" reports the likes and is sent with the token.
 * Each ending of the flow is told as an event on the facade, and the stored callbacks survive a
 * failure so that another login can still use them.
 */
#include "services/veska/VeskaConnectFlow.hpp"

#include "framework/gui/GUIDispatcher.hpp"
#include "framework/lang/ExtendedLocale.hpp"
#include "framework/net/NotificationsMgr.hpp"
#include "framework/system/Config.hpp"
#include "framework/system/FlurryFacade.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/library/ClassScope.hpp"
#include "services/veska/VeskaGameRemotingMgr.hpp"
#include "services/veska/VeskaGameRemotingMgrMethods.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/VeskaMobileSavedDatas.hpp"
#include "services/veska/VeskaProfile.hpp"
#include "services/veska/mobile/VeskaAdMgr.hpp"
#include "services/veska/mobile/VeskaMessageFBMobile.hpp"
#include "services/viral/FacebookMgrVeska.hpp"

namespace glisk {
namespace {

constexpr std::string_view POP_UP_CLASS = "net.tarvik.veska.mobile.VeskaMessageFBMobileInstance";

struct FanPage
{
    const char* name;
    const char* idSetting;
    const char* likedSetting;
};

constexpr FanPage FAN_PAGES[] = {
    {"fangame", "fanPageGameId", "hasLikedGame"},
    {"fantarvik", "fanPageTarvikId", "hasLikedTarvik"},
};

VeskaLoader& veska()
{
    return VeskaLoader::getInstance();
}

FacebookMgr& facebook()
{
    return FacebookMgrVeska::getInstance();
}

// The two like flags are those that onLikes() last stored, so after a login the request must be
// built once the likes are in. Without a push registration "id_push" is sent as an empty value.
Value initRequest()
{
    const std::optional<std::string> pushId = NotificationsMgr::getInstance().regId();
    return Value::map({{"request_ids", Value::list()},
                       {"game_version", Config::get("gameVersion")},
                       {"source", Config::get("source")},
                       {"nbAppFriends", facebook().getNbAppFriends()},
                       {"likeTarvik", Config::get("hasLikedTarvik").toBool()},
                       {"likeGame", Config::get("hasLikedGame").toBool()},
                       {"version", Config::fields().version},
                       {"id_push", pushId ? Value(*pushId) : Value()}});
}

} // namespace

void VeskaConnectFlow::ensureConnection(Callback success, Callback cancel, const std::string& message)
{
    if (facebook().isConnected()) {
        success();
        return;
    }
    // A pop-up that still exists marks a connect under way. The new callbacks are dropped here, as
    // replacing the stored ones would leave the first caller without an answer.
    if (const auto open = m_popUp.lock()) {
        open->setStateConnect();
        return;
    }
    m_success = std::move(success);
    m_cancel = std::move(cancel);
    const auto popUp = runtime().classes().create<VeskaMessageFBMobile>(POP_UP_CLASS);
    // The reference is weak, so a pop-up that has gone no longer blocks the next connect.
    m_popUp = popUp;
    popUp->initialize(VeskaMessageFBMobileData{message, facebook().isFacebookAuthenticated()});
    veska().addVeskaModule(popUp);
}

void VeskaConnectFlow::login(bool userAction)
{
    facebook().logout(guarded(this, &VeskaConnectFlow::onLoggedOut), !userAction);
}

void VeskaConnectFlow::onLoggedOut()
{
    // Subscribed once the logout is over, so that nothing dispatched before then is taken for an
    // outcome of the new login.
    m_loginListeners.add(GUIDispatcher::getInstance(), FacebookMgrEvent::ERROR,
                         {this, &VeskaConnectFlow::fail});
    m_loginListeners.add(facebook(), FacebookMgrEvent::CONNECTION_ERROR, {this, &VeskaConnectFlow::fail});
    m_loginListeners.add(facebook(), FacebookMgrEvent::CANCEL_LOGIN, {this, &VeskaConnectFlow::cancel});
    m_loginListeners.add(facebook(), FacebookMgrEvent::READY, {this, &VeskaConnectFlow::onLoginReady});
    facebook().login();
}

void VeskaConnectFlow::onLoginReady()
{
    // The login is decided. An error event that comes later, while the likes or "Init" are under
    // way, must not end the flow through these handlers.
    m_loginListeners.clear();
    // From here until makeProfile() succeeds, hasProfile() answers false, although the facade may
    // still hold the profile of an earlier login.
    m_profileIsStale = true;
    updateSavedDatas();
    // Must be stored before "Init" goes out, because VeskaGameRemotingMgr::call() reads the token
    // from this setting.
    Config::set("FBAccessToken", facebook().getAccesToken());

    std::vector<FacebookMgr::Page> pages;
    for (const FanPage& page : FAN_PAGES)
        pages.push_back({page.name, Config::get(page.idSetting).toString()});
    facebook().getLikes(pages, guarded(this, &VeskaConnectFlow::onLikes));
}

// Does nothing while the network gives no profile or when the record already belongs to this
// account. For another account, the old profile and record are logged out before the new id is
// written and registered.
void VeskaConnectFlow::updateSavedDatas()
{
    const auto me = facebook().getMyProfile();
    const auto record = veska().getSavedDatas();
    if (!me || me->uid == record->id_facebook)
        return;
    if (veska().profile)
        veska().profile->logout();
    record->logout();
    record->id_facebook = me->uid;
    veska().registerSavedDatas();
}

// A page whose set is missing is not liked, so that no like of an account before stays with this one.
void VeskaConnectFlow::onLikes(const Value& results, const std::string&)
{
    // The sets are matched by name, not by position. A set named "fangame" whose first row has a
    // page_id turns hasLikedGame on, and an empty page_id leaves it off. The failure text is not
    // looked at: without results both pages count as not liked and the connect goes on.
    for (const FanPage& page : FAN_PAGES) {
        Config::set(page.likedSetting, false);
        for (const Value& set : results.items()) {
            if (set["name"] == page.name)
                Config::set(page.likedSetting, !set["fql_result_set"].item(0)["page_id"].toString().empty());
        }
    }
    announcePlayer([this] { complete(); }, [this] { fail(); });
}

// An answer that arrives but cannot be made into a profile counts as a failure, just as a failed
// call does.
void VeskaConnectFlow::announcePlayer(Callback success, Callback failure)
{
    const auto onAnswer = [this, success, failure](const Value& answer) {
        if (makeProfile(answer))
            success();
        else
            failure();
    };
    veska().getRemotingGameMgr().call(VeskaGameRemotingMgrMethods::INIT, initRequest(),
                                      guarded(this, onAnswer),
                                      guarded(this, [failure](const Value&) { failure(); }));
}

bool VeskaConnectFlow::makeProfile(const Value& answer)
{
    // Filled in apart from the facade, so that an answer which throws halfway leaves the facade's
    // profile as it was and the stale mark unchanged.
    const Ref<VeskaProfile> profile = veska().newProfile();
    try {
        profile->initialize(answer, veska().settings().scoreClass);
    } catch (const Error& error) {
        Log::warning("The game server's answer to Init cannot be used: {}", error.what());
        return false;
    }
    veska().profile = profile;
    m_profileIsStale = false;
    return true;
}

bool VeskaConnectFlow::hasProfile() const
{
    return veska().profile && !m_profileIsStale;
}

void VeskaConnectFlow::complete()
{
    // Copied because forgetConnect() clears the member. The callback runs last, when this flow is
    // ready for another ensureConnection().
    const Callback success = m_success;
    forgetConnect();
    veska().dispatchEvent(VeskaLoaderEvent(VeskaLoaderEvent::FB_CONNECT_COMPLETE));
    FlurryFacade::log(FlurryType::LOG_EVENT, FlurryTag::FACEBOOK_CONNECT);
    if (success)
        success();
}

// Sorts a failure into three cases: a login the player cancelled goes to cancel(), a retry code
// with the pop-up still open returns it to its question, and the rest is dispatched as
// FB_CONNECT_FAILED. The last two keep the callbacks and the pop-up. Without an event, as after a
// failed "Init", there is no answer to inspect and the general message is used.
void VeskaConnectFlow::fail(const FacebookMgrEvent* event)
{
    m_loginListeners.clear();
    const FacebookAnswer* answer = event ? event->failure() : nullptr;
    if (answer && answer->kind == FacebookAnswer::Kind::LoginCancelled) {
        cancel();
        return;
    }
    if (const auto popUp = m_popUp.lock(); popUp && answer && answer->errorCode == ERROR_CODE_RETRY) {
        popUp->setStateConnect();
        return;
    }
    std::string message = ExtendedLocale::loadString("IDS_FB_ERROR").text;
    // The network's own words replace the general message only when they are marked for the user
    // and not empty.
    if (answer && answer->shouldNotifyUser && !answer->userMessage.empty())
        message = answer->userMessage;
    veska().dispatchEvent(VeskaLoaderEvent(VeskaLoaderEvent::FB_CONNECT_FAILED, message));
}

void VeskaConnectFlow::cancel()
{
    // Copied before forgetConnect() clears it. The callback is then handed to the ad manager
    // instead of being called here, and without one no ad is asked for.
    const Callback cancelled = m_cancel;
    m_loginListeners.clear();
    forgetConnect();
    veska().dispatchEvent(VeskaLoaderEvent(VeskaLoaderEvent::FB_CONNECT_CANCELED));
    if (cancelled)
        VeskaAdMgr::getInstance().displayAdOnCancelFB(cancelled, veska().savGameWidth(),
                                                      veska().savGameHeight());
}

void VeskaConnectFlow::forgetConnect()
{
    m_success = nullptr;
    m_cancel = nullptr;
    m_popUp.reset();
}

} // namespace glisk
