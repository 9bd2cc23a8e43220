#pragma once

#include "runtime/events/ErrorEvent.hpp"

namespace glisk {

/// A failure with a code. Its text names the type and the code before the message.
class VornErrorEvent : public ErrorEvent
{
public:
    VornErrorEvent(EventType type, const std::string& errorCode, const std::string& message = {})
        : ErrorEvent(type, "type : " + std::string(type) + " \ncode : " + errorCode + " \n" + message),
          code(errorCode)
    {}

    std::string code;
};

/// Goes on the event bus when a file of a VornLoader fails.
class VornIOErrorEvent : public VornErrorEvent
{
public:
    static constexpr EventType IO_ERROR = "VornIOErrorEvent.IO_ERROR";

    using VornErrorEvent::VornErrorEvent;
};

} // namespace glisk
