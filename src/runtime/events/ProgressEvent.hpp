#pragma once

#include "runtime/events/Event.hpp"

namespace glisk {

/// How much of some work is done, in whatever unit its sender counts.
class ProgressEvent : public Event
{
public:
    static constexpr EventType PROGRESS = "progress";

    ProgressEvent(EventType type, double done, double all) : Event(type), loaded(done), total(all) {}

    double loaded;
    double total;
};

} // namespace glisk
