#pragma once

#include "runtime/events/EventDispatcher.hpp"

#include <unordered_map>

namespace glisk {

/// Records the listeners added through it, so that all those of a target can be removed at once without
/// anybody keeping the handlers. A target lives for as long as it has one recorded.
/// Misuse is traced and answered with false.
class ListenerManager
{
public:
    static ListenerManager& getInstance();
    virtual ~ListenerManager() = default;

    bool addEventListener(EventDispatcher& target, EventType type, const Listener& handler);
    bool removeEventListener(EventDispatcher& target, EventType type, const Listener& handler);
    /// Listeners that the target got by other means stay.
    bool cleanTarget(EventDispatcher& target);
    bool isListened(const EventDispatcher& target, EventType type, const Listener& handler) const;

    /// Traces each recorded target and type.
    void dump() const;

protected:
    /// Forgets a recorded listener, and the levels that this leaves empty.
    void clearMap(const EventDispatcher& target, EventType type, const Listener& handler);

private:
    struct Record
    {
        Ref<EventDispatcher> target;
        std::unordered_map<std::string, std::vector<Listener>> handlersByType;
    };

    void forget(const EventDispatcher& target);

    std::unordered_map<const EventDispatcher*, Record> m_mapListener;
};

} // namespace glisk
