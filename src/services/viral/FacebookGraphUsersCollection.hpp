#pragma once

#include "runtime/events/EventDispatcher.hpp"
#include "services/viral/FacebookGraphUser.hpp"

namespace glisk {

/// A set of users that one query completes.
class FacebookGraphUsersCollection : public EventDispatcher
{
public:
    /// A record replaces what was there. Without one, a new uid is noted as still to be loaded.
    void addUser(const std::string& uid, Ref<FacebookGraphUser> user = nullptr);

    /// Asks for the users it lacks and sends FacebookMgrEvent::COMPLETE, at once when it lacks none. A
    /// failed query sends FacebookMgrEvent::ERROR on the bus instead.
    void loadInfos();

    /// A uid that was not loaded comes out as a placeholder.
    FacebookUsers getUsers() const;

private:
    void onInfos(const Value& rows);

    /// Null stands for "still to be loaded".
    FacebookUsers m_map;
};

} // namespace glisk
