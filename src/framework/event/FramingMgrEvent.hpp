#pragma once

#include "runtime/events/Event.hpp"

namespace glisk {

class FramingMgrEvent : public Event
{
public:
    /// On the frame scheduler, after its last module.
    static constexpr EventType END_FRAMING = "FramingMgrEvent.END_FRAMING";

    explicit FramingMgrEvent(EventType type) : Event(type) {}
};

} // namespace glisk
