#pragma once

#include "runtime/events/EventDispatcher.hpp"
#include "services/viral/FacebookMgrEvent.hpp"

namespace glisk {

class FacebookGraphUsersCollection;
class FacebookMobilePlugin;
class FacebookPictureBatch;
class FacebookStream;
class Stage;

/// The client of the social network; reach it through FacebookMgrVeska::getInstance(). It reports with
/// FacebookMgrEvent.
///
/// Send one request at a time: a new one replaces the one that is pending, which then never answers.
/// Without a bridge, or with an id that is not digits, a request answers inside the call with no result.
class FacebookMgr : public EventDispatcher
{
public:
    /// No result means failure.
    using Result = std::function<void(const Value& result, const std::string& error)>;
    /// A uid, or a record that is ready.
    using UserOrId = std::variant<std::string, Ref<FacebookGraphUser>>;

    struct Page
    {
        std::string name;
        std::string id;
    };

    static constexpr std::string_view PERMISSION_PUBLISH_OG = "publish_actions";

    /// Null until the client has been made.
    static FacebookMgr* getInstance();

    /// Throws Error when there is a client already.
    FacebookMgr();
    ~FacebookMgr() override;

    /// Only the first call counts. A desktop has no bridge, and stands by with a placeholder profile.
    void initialize(Stage* stage, const std::string& appId, bool isFacebookApp,
                    const std::string& accessToken = {}, const std::string& readPermissions = {});
    bool isInitlialized() const { return m_initialized; }
    const std::string& getApiId() const { return m_apiId; }

    /// Ends with READY or CONNECTION_ERROR, or with ERROR on the bus when the own profile cannot be loaded.
    void login();
    /// `forced` also closes a session that dates from an earlier run.
    void logout(std::function<void()> callback = nullptr, bool forced = false);
    bool isConnected() const { return m_connected; }
    /// Whether the bridge holds a session, so that a login needs no question.
    bool isFacebookAuthenticated() const;
    /// Throws Error while not connected. A secret: never log or store it.
    std::string getAccesToken() const;
    /// Null while unknown.
    Ref<FacebookGraphUser> getMyProfile() const { return m_myProfile; }
    /// Empty while unknown.
    std::string myUid() const;

    /// The friends who play, and the others.
    FacebookUsers getFriendsGame() const { return m_registeredFriends; }
    FacebookUsers getFriendsNoGame() const { return m_unregisteredFriends; }
    int getNbAppFriends() const { return static_cast<int>(m_registeredFriends.size()); }
    FacebookUsers getMapFriends() const;
    /// Sends ON_GET_FRIENDS: at once when the friends are known, and then also returns them.
    std::optional<FacebookUsers> getFriendsProfile();

    /// Completes the collection and sends ON_GET_PROFILES on it, possibly inside the call.
    void getProfiles(const Ref<FacebookGraphUsersCollection>& collection, const std::vector<UserOrId>& ids);
    void getProfiles(const Ref<FacebookGraphUsersCollection>& collection,
                     const std::vector<std::string>& ids);
    /// Loads the record and sends ON_GET_API on it.
    void getProfileApi(const Ref<FacebookGraphProfileApi>& record, const std::string& id);
    void getApiProfileById(const std::string& id);

    /// Each sends ON_READY_PICTURE for every record and then ON_GET_PICTURES, possibly inside the call. A
    /// new batch silences the one before.
    void getPicturesProfiles(const std::vector<std::string>& ids);
    void getPicturesApi(const std::string& id, bool isPage);

    /// The result lists {name, fql_result_set}; a set has a row when the player likes that page.
    void getLikes(const std::vector<Page>& pages, Result callback);
    void requestNewFacebookPublishPermissions(const std::string& permissions, Result callback);
    void publishInstall();
    void fqlQuery(const std::string& query, Result callback);

    void askPublishStream(const FacebookStream& post);
    void askPublishStreamToFriendByID(const FacebookStream& post, const std::string& id);
    void openFeedDialog(const FacebookStream& post, const std::string& recipient = {});
    void inviteUnregisteredFriends(const std::string& message, Result callback,
                                   const std::string& title = {});
    void inviteUnregisteredFriend(const std::string& id, const std::string& message, Result callback,
                                  const std::string& title = {});
    void requestFriend(const std::string& id, const Value& datas, const std::string& message,
                       Result callback);
    void deleteAllRequest();

    // The bridge has nothing for these.
    void getAlbumIdByPhotoId() {}
    void getAlbumUrlByObjectId();
    void getLikesOnObject();
    void uploadPicture();
    void postScore();

    virtual std::string getPerms() const { return {}; }
    /// Writes to the host page's log, when there is a page.
    void traceJS(const std::string& text);

    /// For a host page that logs the player in by itself.
    void onConnected(bool success, const std::string& error = {});
    virtual void retrieveInitialInfosInChannel();

protected:
    void construct() override;

    virtual std::string getMyInfosFql() const;
    virtual void onPublishStream(const Value& result, const std::string& error);
    /// Sends ON_GET_MY_INFOS, or ERROR on the bus.
    void loadMyProfile();
    /// The end of a login.
    void onRetrievedInitialInfos();

private:
    void loginStandBy();
    void onLoggedIn();
    void onMyProfile(const Value& rows);
    void onFriends(const Value& rows);
    void loadFriendsGame();
    void onFriendsGame(const Value& rows);

    void onProfilesLoaded(const Event& event);
    void onProfileApiLoaded(const Event& event);
    void loadPictures(const FacebookMgrEvent& event);
    void graphGet(const std::string& path, Result callback);
    void postToFeed(const FacebookStream& post, const std::string& owner, bool wellFormed);
    /// False, after answering with no result, unless the request can be sent.
    bool canSend(const Result& callback, bool wellFormed = true) const;

    Ref<FacebookMobilePlugin> m_mobilePlugin;
    std::string m_apiId;
    bool m_initialized = false;
    bool m_connected = false;
    bool m_isDummyProfile = false;

    Ref<FacebookGraphUser> m_myProfile;
    /// Kept across logouts, for as long as the account stays `m_friendsOf`.
    Ref<FacebookGraphUsersCollection> m_myFriends;
    std::string m_friendsOf;
    FacebookUsers m_registeredFriends;
    FacebookUsers m_unregisteredFriends;
    FacebookUsers m_cacheProfiles;
    Ref<FacebookPictureBatch> m_pictureBatch;
};

} // namespace glisk
