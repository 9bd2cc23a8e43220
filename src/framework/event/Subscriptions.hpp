#pragma once

#include "runtime/events/EventDispatcher.hpp"

#include <vector>

namespace glisk {

/// Listeners that end together, so that the list of them is written once. It keeps no source alive.
class Subscriptions
{
public:
    void add(EventDispatcher& source, EventType type, const Listener& listener);
    /// Removes every listener added since the last time. Safe inside one of them.
    void clear();

private:
    struct Entry
    {
        Weak<EventDispatcher> source;
        EventType type;
        Listener listener;
    };

    std::vector<Entry> m_entries;
};

} // namespace glisk
