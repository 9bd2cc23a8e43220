#pragma once

#include "runtime/events/Event.hpp"

namespace glisk {

class UIContentEvent : public Event
{
public:
    /// On a module, when its interactive look is shown.
    static constexpr EventType READY_TO_DISPLAY = "UIContentEvent.READY_TO_DISPLAY";
    static constexpr EventType CLOSE = "UIContentEvent.CLOSE";
    /// On a module, once, at the start of its teardown.
    static constexpr EventType DESTROY = "UIContentEvent.DESTROY";

    explicit UIContentEvent(EventType type) : Event(type) {}
};

} // namespace glisk
