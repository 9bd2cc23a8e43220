/*
 * Collects uids, fetches the records they lack in one query and merges the rows into the map. A
 * null record or one without a picture value counts as lacking. An empty picture counts as loaded,
 * so a user without a usable picture is not asked for again.
 */
#include "services/viral/FacebookGraphUsersCollection.hpp"

#include "framework/gui/GUIDispatcher.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Text.hpp"
#include "services/viral/FacebookMgrVeska.hpp"

namespace glisk {
namespace {

constexpr std::size_t USUAL_QUERY_SIZE = 20;

} // namespace

void FacebookGraphUsersCollection::addUser(const std::string& uid, Ref<FacebookGraphUser> user)
{
    if (user)
        m_map[uid] = std::move(user);
    else
        m_map.try_emplace(uid);
}

void FacebookGraphUsersCollection::loadInfos()
{
    std::vector<std::string> missing;
    for (const auto& [uid, user] : m_map) {
        if ((!user || !user->pic_square) && text::isDigits(uid))
            missing.push_back(uid);
    }
    if (missing.empty()) {
        dispatchEvent(FacebookMgrEvent(FacebookMgrEvent::COMPLETE));
        return;
    }
    if (missing.size() > USUAL_QUERY_SIZE)
        Log::trace("WARNING::FacebookGraphUsersCollection::loadInfos::REQUEST WITH TOO MUCH USERS");
    FacebookMgrVeska::getInstance().fqlQuery(
        "SELECT uid,first_name,pic_square FROM user WHERE uid IN (" + text::join(missing, ",") + ")",
        [self = ref(this)](const Value& rows, const std::string&) { self->onInfos(rows); });
}

void FacebookGraphUsersCollection::onInfos(const Value& rows)
{
    if (!rows.isList()) {
        GUIDispatcher::getInstance().dispatchEvent(FacebookMgrEvent(FacebookMgrEvent::ERROR));
        return;
    }
    for (const Value& row : rows.items()) {
        const std::string uid = row["uid"].toString();
        if (!text::isDigits(uid))
            continue;
        // An existing record is filled in place, so whoever shares it sees the new fields. A uid
        // that the answer leaves out stays as it was and is asked for again next time.
        Ref<FacebookGraphUser>& user = m_map[uid];
        if (!user)
            user = make<FacebookGraphUser>();
        user->load(row);
    }
    dispatchEvent(FacebookMgrEvent(FacebookMgrEvent::COMPLETE));
}

FacebookUsers FacebookGraphUsersCollection::getUsers() const
{
    // The map is copied, so placeholders never enter m_map and cannot hide that a uid is unloaded.
    // Records that exist are shared with the caller.
    FacebookUsers users = m_map;
    for (auto& [uid, user] : users) {
        if (!user) {
            user = make<FacebookGraphUser>();
            user->ghost(uid);
        }
    }
    return users;
}

} // namespace glisk
