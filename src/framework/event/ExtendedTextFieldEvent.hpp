#pragma once

#include "runtime/events/Event.hpp"

namespace glisk {

/// On a text field whose text was just set.
class ExtendedTextFieldEvent : public Event
{
public:
    static constexpr EventType UPDATE = "update";

    using Event::Event;
};

} // namespace glisk
