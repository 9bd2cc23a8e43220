// The session and the login chain.
#include "services/viral/FacebookMgr.hpp"

#include "framework/gui/GUIDispatcher.hpp"
#include "framework/system/Config.hpp"
#include "framework/tools/ListenerManager.hpp"
#include "framework/utils/UtilsDevice.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Text.hpp"
#include "services/viral/FacebookGraphUsersCollection.hpp"
#include "services/viral/FacebookMobilePlugin.hpp"

namespace glisk {
namespace {

// The runtime's entry for the one client. It is weak, so it does not keep the client alive, and a
// new one can be made after the old one is gone.
struct CurrentClient
{
    Weak<FacebookMgr> client;
};

bool isTooOldForBridge()
{
    return UtilsDevice::isiOS() && text::contains(runtime().device().os, "OS 5");
}

} // namespace

// Null when there is no client. The pointer owns nothing, because the locked reference is released
// on return.
FacebookMgr* FacebookMgr::getInstance()
{
    return runtime().state<CurrentClient>().client.lock().get();
}

// Only checks for another client; this one becomes visible to getInstance() when construct() runs.
FacebookMgr::FacebookMgr()
{
    if (getInstance())
        throw Error("FacebookMgr is a singleton!");
}

FacebookMgr::~FacebookMgr() = default;

void FacebookMgr::construct()
{
    EventDispatcher::construct();
    runtime().state<CurrentClient>().client = ref(this);
}

// Only the first call counts, and a later one with another id changes nothing. Without the plugin,
// a desktop gets the dummy profile; on any other device login() will end in CONNECTION_ERROR.
void FacebookMgr::initialize(Stage*, const std::string& appId, bool, const std::string&,
                             const std::string& readPermissions)
{
    if (m_initialized) {
        Log::trace("FacebookMgr::initMobile:already initiated");
        return;
    }
    m_initialized = true;
    m_apiId = appId;
    if (FacebookMobilePlugin::isSupported()) {
        m_mobilePlugin = make<FacebookMobilePlugin>();
        m_mobilePlugin->initFacebook(ref(this), appId, readPermissions);
    } else {
        m_isDummyProfile = UtilsDevice::isDestktop();
    }
}

bool FacebookMgr::isFacebookAuthenticated() const
{
    return m_mobilePlugin && m_mobilePlugin->isFacebookAuthenticated();
}

std::string FacebookMgr::myUid() const
{
    return m_myProfile ? m_myProfile->uid : "";
}

// Throws before login. With the dummy profile there is no plugin, so the token is empty even
// though the client counts as connected.
std::string FacebookMgr::getAccesToken() const
{
    if (!m_connected)
        throw Error("FB Must be connected");
    return m_mobilePlugin ? m_mobilePlugin->accessToken() : "";
}

void FacebookMgr::logout(std::function<void()> callback, bool forced)
{
    // The session is cleared before the callback can run, so the callback already sees a
    // logged-out client. The friends are kept, and onMyProfile() decides whether they still fit
    // the next user.
    m_connected = false;
    m_myProfile.reset();
    if (m_mobilePlugin)
        m_mobilePlugin->logout(std::move(callback), forced);
    else if (callback)
        callback();
}

void FacebookMgr::login()
{
    // An open session is announced again without any request, so a caller can wait for READY in
    // either case.
    if (m_connected) {
        dispatchEvent(FacebookMgrEvent(FacebookMgrEvent::CONNECTED));
        onRetrievedInitialInfos();
    } else if (m_isDummyProfile) {
        loginStandBy();
    } else if (!m_mobilePlugin || isTooOldForBridge()) {
        dispatchEvent(FacebookMgrEvent(FacebookMgrEvent::CONNECTION_ERROR));
    } else {
        m_mobilePlugin->login([this](const FacebookAnswer* failure) {
            if (failure)
                dispatchEvent(FacebookMgrEvent(FacebookMgrEvent::CONNECTION_ERROR, *failure));
            else
                onLoggedIn();
        });
    }
}

// Logs in without the network, with a profile made of configured and fixed values. It sends READY
// but not CONNECTED.
void FacebookMgr::loginStandBy()
{
    m_myProfile = make<FacebookGraphUser>();
    m_myProfile->load(Value::map({{"uid", Config::get("DEV_FB_ID")},
                                  {"birthday_date", "01/01/1980"},
                                  {"first_name", "DolmUser"},
                                  {"locale", "fr_FR"},
                                  {"pic_square", Config::get("DEV_FB_PICTURE")},
                                  {"sex", "male"}}));
    m_cacheProfiles[m_myProfile->uid] = m_myProfile;
    // An empty collection, not null, makes getFriendsProfile() answer at once where it would
    // otherwise send a request.
    m_myFriends = make<FacebookGraphUsersCollection>();
    m_registeredFriends.clear();
    m_unregisteredFriends.clear();
    m_connected = true;
    onRetrievedInitialInfos();
}

void FacebookMgr::onConnected(bool success, const std::string& error)
{
    // The check of m_connected keeps a second success from starting the login chain again. A
    // refusal by the user is sent on this object, other errors on the bus.
    if (success && !m_connected)
        onLoggedIn();
    else if (error == "user_denied")
        dispatchEvent(FacebookMgrEvent(FacebookMgrEvent::CANCEL_LOGIN));
    else
        GUIDispatcher::getInstance().dispatchEvent(FacebookMgrEvent(FacebookMgrEvent::ERROR, Value(error)));
}

// Each step is sent from the answer of the one before, since only one request may be pending.
void FacebookMgr::onLoggedIn()
{
    m_connected = true;
    dispatchEvent(FacebookMgrEvent(FacebookMgrEvent::CONNECTED));

    // The chain runs from my profile to the friends, then to those who play, then to READY. The
    // listeners must be in place before loadMyProfile(), because a profile that is already held is
    // dispatched within that call.
    ListenerManager& listeners = ListenerManager::getInstance();
    listeners.addEventListener(*this, FacebookMgrEvent::ON_GET_MY_INFOS,
                               {this, &FacebookMgr::getFriendsProfile});
    listeners.addEventListener(*this, FacebookMgrEvent::ON_GET_FRIENDS,
                               {this, &FacebookMgr::loadFriendsGame});
    listeners.addEventListener(*this, FacebookMgrEvent::ON_GET_FRIENDS_GAME,
                               {this, &FacebookMgr::onRetrievedInitialInfos});
    loadMyProfile();
}

void FacebookMgr::retrieveInitialInfosInChannel()
{
    onRetrievedInitialInfos();
}

void FacebookMgr::onRetrievedInitialInfos()
{
    // The chain's listeners go first. Otherwise a later getFriendsProfile(), which sends
    // ON_GET_FRIENDS again, would set off the remaining steps once more.
    ListenerManager::getInstance().cleanTarget(*this);
    dispatchEvent(FacebookMgrEvent(FacebookMgrEvent::READY));
}

std::string FacebookMgr::getMyInfosFql() const
{
    return "SELECT uid,first_name,pic_square,locale,sex,birthday_date FROM user WHERE uid=me()";
}

// Uses the profile that is held, if there is one; logout() drops it, so the next login asks again.
void FacebookMgr::loadMyProfile()
{
    if (m_myProfile)
        dispatchEvent(FacebookMgrEvent(FacebookMgrEvent::ON_GET_MY_INFOS, m_myProfile));
    else
        fqlQuery(getMyInfosFql(), [this](const Value& rows, const std::string&) { onMyProfile(rows); });
}

void FacebookMgr::onMyProfile(const Value& rows)
{
    const auto me = make<FacebookGraphUser>();
    me->load(rows.item(0));
    // Without a numeric uid there is no user to go on with. The session is closed again and the
    // chain stops here, since the event that leads to the next step is not sent.
    if (!text::isDigits(me->uid)) {
        m_connected = false;
        GUIDispatcher::getInstance().dispatchEvent(FacebookMgrEvent(FacebookMgrEvent::ERROR));
        return;
    }
    // The exchange stores the new uid and returns the old one. If "7" was logged in and "9" comes,
    // the two differ and the friends of "7" are dropped; if "7" comes back, they are kept and not
    // requested again.
    if (std::exchange(m_friendsOf, me->uid) != me->uid) {
        m_myFriends.reset();
        m_registeredFriends.clear();
        m_unregisteredFriends.clear();
    }
    // The cache and m_myProfile share one record, so a change through either shows in both.
    m_myProfile = m_cacheProfiles[me->uid] = me;
    dispatchEvent(FacebookMgrEvent(FacebookMgrEvent::ON_GET_MY_INFOS, me));
}

FacebookUsers FacebookMgr::getMapFriends() const
{
    return m_myFriends ? m_myFriends->getUsers() : FacebookUsers{};
}

// Nothing is returned while the request is under way, and the friends then come only with
// ON_GET_FRIENDS. Once they are known, they are both returned and dispatched.
std::optional<FacebookUsers> FacebookMgr::getFriendsProfile()
{
    if (!m_myFriends) {
        graphGet("/me/friends", [this](const Value& rows, const std::string&) { onFriends(rows); });
        return std::nullopt;
    }
    FacebookUsers friends = getMapFriends();
    dispatchEvent(FacebookMgrEvent(FacebookMgrEvent::ON_GET_FRIENDS, friends));
    return friends;
}

void FacebookMgr::onFriends(const Value& rows)
{
    m_myFriends = make<FacebookGraphUsersCollection>();
    // Only the uids are noted here, so the friends come out as placeholders until the collection
    // loads their records.
    for (const Value& row : rows.items()) {
        if (const std::string uid = row["id"].toString(); text::isDigits(uid))
            m_myFriends->addUser(uid);
    }
    dispatchEvent(FacebookMgrEvent(FacebookMgrEvent::ON_GET_FRIENDS, getMapFriends()));
}

void FacebookMgr::loadFriendsGame()
{
    fqlQuery("SELECT uid FROM user WHERE uid IN (SELECT uid2 FROM friend WHERE uid1=me()) AND is_app_user=1",
             [this](const Value& rows, const std::string&) { onFriendsGame(rows); });
}

void FacebookMgr::onFriendsGame(const Value& rows)
{
    m_registeredFriends.clear();
    // All friends start as unregistered, and each row moves one across. With friends 1, 2 and 3
    // and an answer of 2 and 4, the registered are 2 and 4 and the unregistered 1 and 3.
    m_unregisteredFriends = getMapFriends();
    for (const Value& row : rows.items()) {
        const std::string uid = row["uid"].toString();
        if (!text::isDigits(uid))
            continue;
        // The list of friends is older than this answer, and may lack somebody.
        const auto known = m_unregisteredFriends.extract(uid);
        const Ref<FacebookGraphUser> user = known ? known.mapped() : make<FacebookGraphUser>();
        // Needed for a record made just now, which has no uid yet; a known friend's stays the
        // same.
        user->uid = uid;
        user->registered = true;
        // If a uid comes twice, the first record stays, because emplace does not replace an entry.
        m_registeredFriends.emplace(uid, user);
    }
    dispatchEvent(FacebookMgrEvent(FacebookMgrEvent::ON_GET_FRIENDS_GAME));
}

} // namespace glisk
