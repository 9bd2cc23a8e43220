#pragma once

#include "runtime/events/Event.hpp"

namespace glisk {

/// On a text holder in text-flow mode, for its renderer.
class ExtendedTextFlowEvent : public Event
{
public:
    static constexpr EventType UPDATE = "update";

    ExtendedTextFlowEvent(EventType type, std::string newText, bool bubbles = false)
        : Event(type, bubbles), text(std::move(newText))
    {}

    std::string text;
};

} // namespace glisk
