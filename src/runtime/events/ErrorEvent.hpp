#pragma once

#include "runtime/events/Event.hpp"

namespace glisk {

/// Reports a failure.
class ErrorEvent : public Event
{
public:
    /// Something could not be fetched or decoded.
    static constexpr EventType IO_ERROR = "ioError";

    ErrorEvent(EventType type, std::string message) : Event(type), text(std::move(message)) {}

    std::string text;
};

} // namespace glisk
