#pragma once

#include "runtime/events/Event.hpp"

namespace glisk {

/// On the FontManager.
class FontManagerEvent : public Event
{
public:
    static constexpr EventType INIT_COMPLETE = "FontManager.INIT_COMPLETE";
    static constexpr EventType LOAD_COMPLETE = "FontManager.LOAD_COMPLETE";
    /// Never sent: the manager goes on without a file that fails.
    static constexpr EventType ERROR = "FontManager.ERROR";

    explicit FontManagerEvent(EventType type) : Event(type) {}
};

} // namespace glisk
