#pragma once

#include "runtime/core/Value.hpp"
#include "runtime/events/Event.hpp"

namespace glisk {

/// News of the connections to the game server, on the bus.
class RemoteClientEvent : public Event
{
public:
    static constexpr EventType CONNECTED = "RemoteClientEvent.CONNECTED";
    static constexpr EventType REG_ROOM = "RemoteClientEvent.REG_ROOM";
    static constexpr EventType UNREG_ROOM = "RemoteClientEvent.UNREG_ROOM";
    static constexpr EventType STOPPED = "RemoteClientEvent.STOPPED";
    /// A call got no usable answer.
    static constexpr EventType FAILED = "RemoteClientEvent.FAILED";
    static constexpr EventType REGISTERED = "RemoteClientEvent.REGISTERED";
    /// A call joined a queue that is getting long.
    static constexpr EventType FULL_STACK = "RemoteClientEvent.FULL_STACK";
    /// The last queued call ended.
    static constexpr EventType EMPTY_STACK = "RemoteClientEvent.EMPTY_STACK";

    explicit RemoteClientEvent(EventType type, Value payload = {}) : Event(type), datas(std::move(payload)) {}

    Value datas;
};

} // namespace glisk
