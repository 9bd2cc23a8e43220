#pragma once

#include "runtime/events/Event.hpp"

namespace glisk {

class UIInteractiveStateEvent : public Event
{
public:
    /// On the event bus. Listeners rely on this spelling.
    static constexpr EventType INITIALIZE = "UITransitionStateEvent.INITIALIZE";

    explicit UIInteractiveStateEvent(EventType type) : Event(type) {}
};

} // namespace glisk
