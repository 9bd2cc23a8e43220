#pragma once

#include "framework/event/DatasEvent.hpp"

namespace glisk {

/// Sent on VeskaLoader, except where a comment says otherwise.
class VeskaLoaderEvent : public DatasEvent
{
public:
    static constexpr EventType READY = "VeskaLoaderEvent.READY";
    /// The browser edition cannot become ready. Carries the message to show.
    static constexpr EventType START_FAILED = "VeskaLoaderEvent.START_FAILED";
    static constexpr EventType BRANDING_INTRO_END = "VeskaLoaderEvent.BRANDING_INTRO_END";
    static constexpr EventType ADS_CLOSE = "VeskaLoaderEvent.AD_CLOSE";
    static constexpr EventType GAME_PAUSE = "VeskaLoaderEvent.GAME_PAUSE";
    /// With no datas, or a map whose "askFocus" asks for the click-to-continue overlay first.
    static constexpr EventType GAME_CONTINUE = "VeskaLoaderEvent.GAME_CONTINUE";
    static constexpr EventType ON_CONNECT = "VeskaLoaderEvent.ON_CONNECT";

    /// These three lead from one screen to another, on the event bus.
    static constexpr EventType HIGH_SCORE = "VeskaLoaderEvent.HIGH_SCORE";
    static constexpr EventType ACHIEVEMENT_PANEL = "VeskaLoaderEvent.ACHIEVEMENT_PANEL";
    static constexpr EventType MAIN_MENU = "VeskaLoaderEvent.MAIN_MENU";

    /// These four are sent on the manager that has finished loading.
    static constexpr EventType SHOP_READY = "VeskaLoaderEvent.SHOP_READY";
    static constexpr EventType ITEMS_READY = "VeskaLoaderEvent.ITEMS_READY";
    static constexpr EventType WINANDUSE_READY = "VeskaLoaderEvent.WINANDUSE_READY";
    static constexpr EventType CURRENCY_READY = "VeskaLoaderEvent.CURRENCY_READY";

    static constexpr EventType SHOP_UPDATE = "VeskaLoaderEvent.SHOP_UPDATE";
    static constexpr EventType HAS_ENOUGH_ENERGY = "VeskaLoaderEvent.HAS_ENOUGH_ENERGY";
    /// Carries whether the sound is on.
    static constexpr EventType SOUND_GAME_CHANGE = "VeskaLoaderEvent.SOUND_GAME_CHANGE";
    static constexpr EventType FB_CONNECT_COMPLETE = "VeskaLoaderEvent.FB_CONNECT_COMPLETE";
    /// Carries the message to show.
    static constexpr EventType FB_CONNECT_FAILED = "VeskaLoaderEvent.FB_CONNECT_FAILED";
    static constexpr EventType FB_CONNECT_CANCELED = "VeskaLoaderEvent.FB_CONNECT_CANCELED";
    static constexpr EventType FB_CONNECT_UNDEFINED = "VeskaLoaderEvent.FB_CONNECT_UNDEFINED";
    static constexpr EventType FB_PUBLISH_PERMS_UPDATED = "VeskaLoaderEvent.FB_PUBLISH_PERMS_UPDATED";
    static constexpr EventType APP_DEACTIVATE = "VeskaLoaderEvent.APP_DEACTIVATE";
    static constexpr EventType APP_REACTIVATE = "VeskaLoaderEvent.APP_REACTIVATE";

    using DatasEvent::DatasEvent;
};

} // namespace glisk
