/*
 * Names the events by which a wrapper reports arrival, failure, closing and clicks, so that
 * drivers of different networks listen in the same way.
 */
#pragma once

#include "runtime/events/Event.hpp"

namespace glisk {

/// What a network's wrapper tells its driver.
class VeskaAdMobileMgrEvent : public Event
{
public:
    static constexpr EventType AD_RECEIVED = "AdMgrEvent.AdReceived";
    static constexpr EventType RECEIVE_FAILED = "AdMgrEvent.ReceiveFailed";
    static constexpr EventType CLOSE_AD = "AdMgrEvent.CloseAd";
    static constexpr EventType CLICK_AD = "AdMgrEvent.CLICK_AD";

    explicit VeskaAdMobileMgrEvent(EventType type) : Event(type) {}
};

} // namespace glisk
