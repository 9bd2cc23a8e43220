#pragma once

#include "runtime/events/Listener.hpp"

#include <vector>

namespace glisk {

class EventDispatcher : public Object
{
public:
    EventDispatcher();
    ~EventDispatcher() override;

    /// Higher priorities are called first, equal ones in the order added. Adding twice adds once.
    void addEventListener(EventType type, const Listener& listener, int priority = 0);
    /// Removing an absent listener is harmless.
    void removeEventListener(EventType type, const Listener& listener);
    bool hasEventListener(EventType type) const;

    /// Calls the listeners that are there when it starts, skipping any removed meanwhile. An exception
    /// ends only the listener that threw it.
    void dispatchEvent(const Event& event);

protected:
    /// Where an event bubbles to.
    virtual EventDispatcher* eventParent() const { return nullptr; }

private:
    struct Entry;

    void callListeners(const Event& event);

    std::vector<std::shared_ptr<Entry>> m_entries;
};

} // namespace glisk
