#pragma once

#include "framework/event/DatasEvent.hpp"

namespace glisk {

/// The course of the branding intro.
class ViralEvent : public DatasEvent
{
public:
    static constexpr EventType LAUNCH = "ViralEvent.LAUNCH";
    /// On a clip.
    static constexpr EventType BRAND_ANIM_END = "ViralEvent.BRAND_ANIM_END";
    /// On ViralAnimMgr.
    static constexpr EventType ALL_ANIM_FINISH = "ViralEvent.ALL_ANIM_FINISH";

    using DatasEvent::DatasEvent;
};

} // namespace glisk
