#pragma once

#include "runtime/events/Event.hpp"

namespace glisk {

class BitmapMovieClipEvent : public Event
{
public:
    /// Each time the clip has been added to the stage and shows its picture.
    static constexpr EventType READY = "BitmapMovieClipEvent.READY";

    explicit BitmapMovieClipEvent(EventType type) : Event(type) {}
};

} // namespace glisk
