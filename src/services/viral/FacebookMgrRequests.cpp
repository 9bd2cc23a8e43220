// Profiles, pictures, queries and dialogs.
#include "runtime/core/Log.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/outside/HostPage.hpp"
#include "services/viral/FacebookGraphProfileApi.hpp"
#include "services/viral/FacebookGraphUsersCollection.hpp"
#include "services/viral/FacebookMgr.hpp"
#include "services/viral/FacebookMobilePlugin.hpp"
#include "services/viral/FacebookPictureBatch.hpp"
#include "services/viral/FacebookStream.hpp"

namespace glisk {

// Callers test this before they move the callback into the plugin. True leaves the callback
// untouched; false means it has already been answered, inside this call, and the caller has
// nothing left to do. An empty callback is allowed and is skipped.
bool FacebookMgr::canSend(const Result& callback, bool wellFormed) const
{
    if (m_mobilePlugin && wellFormed)
        return true;
    // A malformed id takes precedence in the error text: with no bridge and a bad id, the caller
    // reads "malformed id".
    if (callback)
        callback({}, wellFormed ? "no Facebook bridge" : "malformed id");
    return false;
}

void FacebookMgr::fqlQuery(const std::string& query, Result callback)
{
    if (canSend(callback))
        m_mobilePlugin->fqlQuery(query, std::move(callback));
}

void FacebookMgr::graphGet(const std::string& path, Result callback)
{
    if (canSend(callback))
        m_mobilePlugin->graphReq(path, std::move(callback));
}

void FacebookMgr::getProfiles(const Ref<FacebookGraphUsersCollection>& collection,
                              const std::vector<std::string>& ids)
{
    // Naming the vector type selects the overload that takes UserOrId. Passing `ids` on as it is
    // would call this same method again without end.
    getProfiles(collection, std::vector<UserOrId>(ids.begin(), ids.end()));
}

// Fills the collection first and loads it afterwards. A uid with a cached record is added together
// with that record, an unknown uid with null, and a null record in `ids` is left out.
void FacebookMgr::getProfiles(const Ref<FacebookGraphUsersCollection>& collection,
                              const std::vector<UserOrId>& ids)
{
    for (const UserOrId& id : ids) {
        if (const auto* uid = std::get_if<std::string>(&id)) {
            const auto cached = m_cacheProfiles.find(*uid);
            collection->addUser(*uid, cached == m_cacheProfiles.end() ? nullptr : cached->second);
        } else if (const auto& user = std::get<Ref<FacebookGraphUser>>(id)) {
            collection->addUser(user->uid, user);
        }
    }
    // The listener must be in place before loadInfos(), because the collection may complete inside
    // that call and COMPLETE would then go unheard.
    collection->addEventListener(FacebookMgrEvent::COMPLETE, {this, &FacebookMgr::onProfilesLoaded});
    collection->loadInfos();
}

void FacebookMgr::onProfilesLoaded(const Event& event)
{
    auto& collection = dynamic_cast<FacebookGraphUsersCollection&>(*event.target());
    // Taken off again so that a collection passed to getProfiles() a second time is handled once
    // per load.
    collection.removeEventListener(FacebookMgrEvent::COMPLETE, {this, &FacebookMgr::onProfilesLoaded});
    const FacebookUsers users = collection.getUsers();
    // Feeds the cache that getProfiles() looks into; a newer record replaces the older one under
    // the same uid. This is done before the event goes out, so a listener that asks for the same
    // uids already finds them.
    for (const auto& [uid, user] : users)
        m_cacheProfiles[uid] = user;
    collection.dispatchEvent(FacebookMgrEvent(FacebookMgrEvent::ON_GET_PROFILES, users));
}

void FacebookMgr::getProfileApi(const Ref<FacebookGraphProfileApi>& record, const std::string& id)
{
    // The id has to be set before loadInfos(), and the listener added before it too, since the
    // answer may come inside the call.
    record->setIdApi(id);
    record->addEventListener(FacebookMgrEvent::COMPLETE, {this, &FacebookMgr::onProfileApiLoaded});
    record->loadInfos();
}

void FacebookMgr::onProfileApiLoaded(const Event& event)
{
    auto& record = dynamic_cast<FacebookGraphProfileApi&>(*event.target());
    record.removeEventListener(FacebookMgrEvent::COMPLETE, {this, &FacebookMgr::onProfileApiLoaded});
    // The record itself travels in the event, so loadPictures() can hand it to a batch without
    // knowing who asked for it.
    record.dispatchEvent(FacebookMgrEvent(FacebookMgrEvent::ON_GET_API, ref(&record)));
}

// One handler serves both the answer and the refusal, so a malformed id or a missing bridge also
// sends ON_GET_API, with an empty value. The error text is dropped; listeners must look at the
// value.
void FacebookMgr::getApiProfileById(const std::string& id)
{
    const Result announce = [this](const Value& result, const std::string&) {
        dispatchEvent(FacebookMgrEvent(FacebookMgrEvent::ON_GET_API, result));
    };
    if (canSend(announce, text::isDigits(id)))
        m_mobilePlugin->graphReq("/" + id, announce);
}

// The path is getProfiles(), COMPLETE, onProfilesLoaded(), ON_GET_PROFILES and then
// loadPictures(). Listening comes first because the whole chain can run inside the call.
void FacebookMgr::getPicturesProfiles(const std::vector<std::string>& ids)
{
    const auto collection = make<FacebookGraphUsersCollection>();
    collection->addEventListener(FacebookMgrEvent::ON_GET_PROFILES, {this, &FacebookMgr::loadPictures});
    getProfiles(collection, ids);
}

void FacebookMgr::getPicturesApi(const std::string& id, bool isPage)
{
    const auto record = make<FacebookGraphProfileApi>(isPage);
    record->addEventListener(FacebookMgrEvent::ON_GET_API, {this, &FacebookMgr::loadPictures});
    getProfileApi(record, id);
}

// Serves both picture requests: `datas` holds either the users or one page record, and the batch
// takes it in either form.
void FacebookMgr::loadPictures(const FacebookMgrEvent& event)
{
    const auto batch = make<FacebookPictureBatch>(ref(this), event.datas);
    // The earlier batch is silenced before the new one starts, so listeners never get events of
    // the two mixed together.
    if (const auto earlier = std::exchange(m_pictureBatch, batch))
        earlier->silence();
    batch->start();
}

void FacebookMgr::getLikes(const std::vector<Page>& pages, Result callback)
{
    Value queries = Value::map();
    for (const auto& [name, id] : pages) {
        // The id is pasted into the query text, so a page whose id is not digits is skipped. A
        // page {"Shop", "123"} adds the entry "Shop" with a query that ends in page_id='123'.
        if (text::isDigits(id))
            queries.set(name, "SELECT page_id FROM page_fan WHERE uid=me() AND page_id='" + id + "'");
    }
    // When no page is left, nothing is sent and the callback gets "malformed id".
    if (canSend(callback, queries.size() > 0))
        m_mobilePlugin->fqlMultiQuery(queries, std::move(callback));
}

void FacebookMgr::requestNewFacebookPublishPermissions(const std::string& permissions, Result callback)
{
    if (canSend(callback))
        m_mobilePlugin->requestNewFacebookPublishPermissions(permissions, std::move(callback));
}

void FacebookMgr::publishInstall()
{
    if (m_mobilePlugin)
        m_mobilePlugin->publishInstall();
}

void FacebookMgr::inviteUnregisteredFriends(const std::string& message, Result callback,
                                            const std::string& title)
{
    // Passes the friends who already play as the ids to exclude and leaves the recipient empty, so
    // the choice is made in the dialog.
    if (canSend(callback))
        m_mobilePlugin->showRequestDialog(message, title, {}, {}, uidsOf(m_registeredFriends),
                                          std::move(callback));
}

void FacebookMgr::inviteUnregisteredFriend(const std::string& id, const std::string& message, Result callback,
                                           const std::string& title)
{
    if (canSend(callback, text::isDigits(id)))
        m_mobilePlugin->showRequestDialog(message, title, {}, id, {}, std::move(callback));
}

void FacebookMgr::requestFriend(const std::string& id, const Value& datas, const std::string& message,
                                Result callback)
{
    if (canSend(callback, text::isDigits(id)))
        m_mobilePlugin->showRequestDialog(message, {}, datas, id, {}, std::move(callback));
}

void FacebookMgr::deleteAllRequest()
{
    if (m_mobilePlugin)
        m_mobilePlugin->deleteAllRequest();
}

void FacebookMgr::askPublishStream(const FacebookStream& post)
{
    // "me" is a fixed owner and not an id, hence no check for digits.
    postToFeed(post, "me", true);
}

void FacebookMgr::askPublishStreamToFriendByID(const FacebookStream& post, const std::string& id)
{
    // The id becomes part of the request path, so it must be digits.
    postToFeed(post, id, text::isDigits(id));
}

void FacebookMgr::postToFeed(const FacebookStream& post, const std::string& owner, bool wellFormed)
{
    // onPublishStream() is virtual, so the override of a derived class gets the outcome. That
    // includes a refusal by canSend(), which arrives as an empty result with the error text. For
    // owner "123" the path is "/123/feed".
    const Result announce = guarded(this, &FacebookMgr::onPublishStream);
    if (canSend(announce, wellFormed))
        m_mobilePlugin->postDatas("/" + owner + "/feed", announce, post.getPublishGraphPost());
}

void FacebookMgr::openFeedDialog(const FacebookStream& post, const std::string&)
{
    if (m_mobilePlugin)
        m_mobilePlugin->showFeedDialog(post.getPublishGraphPost());
}

void FacebookMgr::onPublishStream(const Value& result, const std::string& error)
{
    // Success is judged by whether there is a result, not by whether the error text is empty.
    Log::trace("FacebookMgr::onPublishStream {} {}", result.isSet() ? "posted" : "failed", error);
}

void FacebookMgr::getAlbumUrlByObjectId()
{
    Log::trace("getAlbumUrlByObjectId:BLANK");
}

void FacebookMgr::getLikesOnObject()
{
    Log::trace("getLikesOnObject:BLANK");
}

void FacebookMgr::uploadPicture()
{
    Log::trace("uploadPicture:BLANK");
}

void FacebookMgr::postScore()
{
    Log::trace("postScore:BLANK");
}

void FacebookMgr::traceJS(const std::string& text)
{
    callHostPage("flashLog", {text});
}

} // namespace glisk
