#pragma once

#include "framework/event/DatasEvent.hpp"

namespace glisk {

/// A preloader's progress, on the event bus.
class ViralPreloadEvent : public DatasEvent
{
public:
    static constexpr EventType PROGRESS = "ViralPreloadEvent.PROGRESS";
    static constexpr EventType COMPLETE = "ViralPreloadEvent.COMPLETE";

    using DatasEvent::DatasEvent;
};

} // namespace glisk
