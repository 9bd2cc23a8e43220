#pragma once

#include "framework/event/DatasEvent.hpp"

namespace glisk {

/// What the boot tells the loading screen, on the event bus.
class ViralGUILoaderEvent : public DatasEvent
{
public:
    static constexpr EventType GAME_READY_TO_LAUNCH = "ViralGUILoaderEvent.GAME_READY_TO_LAUNCH";
    /// Carries a map of "loaded" and "total".
    static constexpr EventType PROGRESS = "ViralGUILoaderEvent.PROGRESS";
    static constexpr EventType COMPLETE = "ViralGUILoaderEvent.COMPLETE";

    using DatasEvent::DatasEvent;
};

} // namespace glisk
