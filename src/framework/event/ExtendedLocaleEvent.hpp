#pragma once

#include "runtime/events/Event.hpp"

namespace glisk {

/// On ExtendedLocale, after the last table of a list.
class ExtendedLocaleEvent : public Event
{
public:
    static constexpr EventType ALL_COMPLETE = "ExtendedLocale.ALL_COMPLETE";

    explicit ExtendedLocaleEvent(EventType type) : Event(type) {}
};

} // namespace glisk
