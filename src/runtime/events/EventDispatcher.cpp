/*
 * Keeps listeners in one list sorted by priority and calls those whose type matches the event. A
 * dispatch fixes the path from target to root, then lets each dispatcher on it call its own
 * listeners until one stops the event. The event itself carries the target and the stopped flag,
 * which are put back at the end.
 */
#include "runtime/events/EventDispatcher.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/time/Scheduler.hpp"

#include <algorithm>

namespace glisk {

// Shared between the list and any dispatch under way, so that both see `removed`.
struct EventDispatcher::Entry
{
    std::string type;
    Listener listener;
    int priority;
    bool removed = false;
};

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() = default;

void EventDispatcher::addEventListener(EventType type, const Listener& listener, int priority)
{
    // Listeners whose owner is gone are dropped here, not when they are called.
    std::erase_if(m_entries, [](const auto& entry) { return !entry->listener.isAlive(); });
    const auto same = [&](const auto& entry) { return entry->type == type && entry->listener == listener; };
    if (!listener || std::ranges::any_of(m_entries, same))
        return;

    // Before the first lower priority: with 5, 0, 0 in the list, a new 3 goes second and a new 0
    // goes last.
    const auto place =
        std::ranges::find_if(m_entries, [priority](const auto& entry) { return entry->priority < priority; });
    m_entries.insert(place, std::make_shared<Entry>(Entry{std::string(type), listener, priority}));
    if (type == Event::ENTER_FRAME)
        Scheduler::get().addFrameListener(ref(this));
}

void EventDispatcher::removeEventListener(EventType type, const Listener& listener)
{
    std::erase_if(m_entries, [&](const auto& entry) {
        entry->removed = entry->type == type && entry->listener == listener;
        return entry->removed;
    });
}

bool EventDispatcher::hasEventListener(EventType type) const
{
    return std::ranges::any_of(
        m_entries, [type](const auto& entry) { return entry->type == type && entry->listener.isAlive(); });
}

void EventDispatcher::dispatchEvent(const Event& event)
{
    if (m_entries.empty() && !event.bubbles())
        return;

    // The way up is fixed first, since a listener may take the target off the tree.
    std::vector<Ref<EventDispatcher>> path{ref(this)};
    while (event.bubbles() && path.back()->eventParent())
        path.push_back(ref(path.back()->eventParent()));

    // A listener may pass the very event on to another dispatcher.
    const Event outer = event;
    // These members are mutable, as the event comes in const. A stop left over from an outer
    // dispatch must not end this one.
    event.m_target = this;
    event.m_stopped = false;
    for (const auto& dispatcher : path) {
        if (!event.m_stopped)
            dispatcher->callListeners(event);
    }
    event.m_target = outer.m_target;
    event.m_currentTarget = outer.m_currentTarget;
    event.m_stopped = outer.m_stopped;
}

void EventDispatcher::callListeners(const Event& event)
{
    event.m_currentTarget = this;
    // A copy, since a listener may add or remove others and so change m_entries during the loop.
    for (const auto& entry : std::vector(m_entries)) {
        if (!entry->removed && entry->type == event.type())
            runHandler(event.type(), [&] { entry->listener(event); });
    }
}

} // namespace glisk
