#pragma once

#include "runtime/core/Value.hpp"
#include "runtime/events/Event.hpp"

namespace glisk {

/// Sent by a transition on itself.
class UITransitionStateEvent : public Event
{
public:
    static constexpr EventType START = "UITransitionStateEvent.START";
    /// Before every step.
    static constexpr EventType PROGRESS = "UITransitionStateEvent.PROGRESS";
    /// It has stopped on its last frame.
    static constexpr EventType END = "UITransitionStateEvent.END";

    explicit UITransitionStateEvent(EventType type, Value payload = {})
        : Event(type), description(std::move(payload))
    {}

    Value description;
};

} // namespace glisk
