#pragma once

#include "runtime/events/Event.hpp"
#include "runtime/outside/FacebookBridge.hpp"
#include "services/viral/FacebookGraphUser.hpp"

#include <variant>

namespace glisk {

class FacebookGraphProfileApi;

/// Sent on the Facebook client unless said otherwise.
class FacebookMgrEvent : public Event
{
public:
    using Datas = std::variant<Value, FacebookAnswer, FacebookUsers, Ref<FacebookGraphUser>,
                               Ref<FacebookGraphProfileApi>>;

    /// On a collection or a page record whose query is done; on the bus, with {success}, after a post.
    static constexpr EventType COMPLETE = "FacebookMgrEvent.COMPLETE";
    static constexpr EventType CONNECTED = "FacebookMgrEvent.CONNECTED";
    /// With the bridge's FacebookAnswer, when there was one.
    static constexpr EventType CONNECTION_ERROR = "FacebookMgrEvent.CONNECTION_ERROR";
    /// The own profile and the friends are known.
    static constexpr EventType READY = "FacebookMgrEvent.READY";
    static constexpr EventType CANCEL_LOGIN = "FacebookMgrEvent.CANCEL_LOGIN";
    /// With the own user.
    static constexpr EventType ON_GET_MY_INFOS = "FacebookMgrEvent.ON_GET_MY_INFOS";
    /// With FacebookUsers.
    static constexpr EventType ON_GET_FRIENDS = "FacebookMgrEvent.ON_GET_FRIENDS";
    static constexpr EventType ON_GET_FRIENDS_GAME = "FacebookMgrEvent.ON_GET_FRIENDS_GAME";
    /// With the raw answer; or on a page record, with that record.
    static constexpr EventType ON_GET_API = "FacebookMgrEvent.ON_GET_API";
    /// On a collection, with FacebookUsers.
    static constexpr EventType ON_GET_PROFILES = "FacebookMgrEvent.ON_GET_PROFILES";
    /// With a user or a page record whose picture is in the registry under its address, or that has none.
    static constexpr EventType ON_READY_PICTURE = "FacebookMgrEvent.ON_READY_PICTURE";
    /// With the batch that has ended: FacebookUsers, or one page record.
    static constexpr EventType ON_GET_PICTURES = "FacebookMgrEvent.ON_GET_PICTURES";
    /// On the bus: the own profile or a collection could not be loaded.
    static constexpr EventType ERROR = "FacebookMgrEvent.ERROR";
    /// The permission to publish was not given.
    static constexpr EventType DIALOG_CLOSE = "FacebookMgrEvent.DIALOG_CLOSE";

    // Never sent by this client.
    static constexpr EventType SESSION_EXIST_BUT_FAILED = "FacebookMgrEvent.SESSION_EXIST_BUT_FAILED";
    static constexpr EventType SESSION_UNDEFINED = "FacebookMgrEvent.SESSION_UNDEFINED";
    static constexpr EventType PERMISSIONS_WAITING = "FacebookMgrEvent.PERMISSIONS_WAITING";
    static constexpr EventType PERMISSIONS_LOADED = "FacebookMgrEvent.WAITING_FOR_PERMISSIONS";
    static constexpr EventType PUBLISH_IGNORE = "FacebookMgrEvent.PUBLISH_IGNORE";
    static constexpr EventType HTML_UI_DIALOG_OPEN = "FacebookMgrEvent.HTML_UI_DIALOG_OPEN";
    static constexpr EventType HTML_UI_DIALOG_CLOSE = "FacebookMgrEvent.HTML_UI_DIALOG_CLOSE";
    static constexpr EventType UI_POST_DIALOG_OPEN = "FacebookMgrEvent.UI_POST_DIALOG_OPEN";
    static constexpr EventType UI_POST_DIALOG_CLOSE = "FacebookMgrEvent.UI_POST_DIALOG_CLOSE";

    explicit FacebookMgrEvent(EventType type, Datas carried = {}) : Event(type), datas(std::move(carried)) {}

    // Each is null when `datas` is something else.
    Ref<FacebookGraphUser> user() const { return record<FacebookGraphUser>(); }
    Ref<FacebookGraphProfileApi> profileApi() const { return record<FacebookGraphProfileApi>(); }
    const FacebookUsers* users() const { return std::get_if<FacebookUsers>(&datas); }
    const FacebookAnswer* failure() const { return std::get_if<FacebookAnswer>(&datas); }

    Datas datas;

private:
    template <class T>
    Ref<T> record() const
    {
        const Ref<T>* found = std::get_if<Ref<T>>(&datas);
        return found ? *found : nullptr;
    }
};

} // namespace glisk
