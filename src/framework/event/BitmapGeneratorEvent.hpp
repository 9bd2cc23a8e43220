/*
 * Carries an optional description, which toString() prints only when the type is "error"; the
 * other fields of that text are fixed and not read from the event.
 */
#pragma once

#include "runtime/events/Event.hpp"

namespace glisk {

class BitmapGeneratorEvent : public Event
{
public:
    static constexpr EventType COMPLETE = "complete";

    explicit BitmapGeneratorEvent(EventType type, std::string about = {})
        : Event(type), description(std::move(about))
    {}

    std::string toString() const
    {
        return "[BitmapGeneratorEvent type=\"" + type() + '"' +
               (type() == "error" ? " description=\"" + description + '"' : "") +
               " bubbles=false cancelable=false eventPhase=2]";
    }

    std::string description;
};

} // namespace glisk
