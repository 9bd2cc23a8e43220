#pragma once

#include "runtime/core/Object.hpp"
#include "runtime/events/Event.hpp"

namespace glisk {

class Sprite;

class StateEvent : public Event
{
public:
    /// On a StateMgr, with the new look in place. Listeners rely on this spelling.
    static constexpr EventType ON_CHANGE = "SateEvent.ON_CHANGE";

    StateEvent(EventType type, Ref<Sprite> look) : Event(type), curState(std::move(look)) {}

    Ref<Sprite> curState;
};

} // namespace glisk
