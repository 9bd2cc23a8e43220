#pragma once

#include "runtime/events/Event.hpp"

namespace glisk {

class FPSCounterEvent : public Event
{
public:
    /// On the event bus: the frame scheduler's work has passed its time limit in this frame.
    static constexpr EventType WARNING = "FPSCounterEvent.WARNING";

    explicit FPSCounterEvent(EventType type) : Event(type) {}
};

} // namespace glisk
