#pragma once

#include "framework/event/DatasEvent.hpp"

namespace glisk {

/// The friends board's news, on the event bus.
class VeskaScoresEvent : public DatasEvent
{
public:
    static constexpr EventType INIT_FINISH = "VeskaScoresEvent.INIT_FINISH";

    using DatasEvent::DatasEvent;
};

} // namespace glisk
