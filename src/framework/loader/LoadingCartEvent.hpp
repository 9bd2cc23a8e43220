#pragma once

#include "runtime/events/Event.hpp"

namespace glisk {

/// On a LoadingCart.
class LoadingCartEvent : public Event
{
public:
    /// Comes after a failed file too, whose content is then missing.
    static constexpr EventType READY = "LoadingCartEvent.READY";
    static constexpr EventType PROGRESS = "LoadingCartEvent.PROGRESS";

    explicit LoadingCartEvent(EventType type, double fraction = 0) : Event(type), progress(fraction) {}

    /// From 0 to 1.
    double progress;
};

} // namespace glisk
