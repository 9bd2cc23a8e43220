/*
 * Registers listeners and records each with its source, so that clear() can take them all off
 * again and skip the sources that have gone.
 */
#include "framework/event/Subscriptions.hpp"

#include <utility>

namespace glisk {

void Subscriptions::add(EventDispatcher& source, EventType type, const Listener& listener)
{
    source.addEventListener(type, listener);
    m_entries.push_back({ref(&source), type, listener});
}

void Subscriptions::clear()
{
    // The list is emptied first, so a listener added during the walk goes into a fresh one.
    for (const Entry& entry : std::exchange(m_entries, {})) {
        if (const auto source = entry.source.lock())
            source->removeEventListener(entry.type, entry.listener);
    }
}

} // namespace glisk
