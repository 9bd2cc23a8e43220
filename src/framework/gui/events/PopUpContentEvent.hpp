#pragma once

#include "runtime/events/Event.hpp"

namespace glisk {

class PopUpContentEvent : public Event
{
public:
    static constexpr EventType READY = "PopUpContentEvent.READY";
    /// On a pop-up, once, when it has finished closing.
    static constexpr EventType CLOSE = "PopUpContentEvent.CLOSE";
    static constexpr EventType DRAG = "PopUpContentEvent.DRAG";
    static constexpr EventType DROP = "PopUpContentEvent.DROP";
    /// On a layer, for each modal pop-up that comes or goes, whatever else is shown.
    static constexpr EventType MODAL_ON = "PopUpContentEvent.MODAL_ON";
    static constexpr EventType MODAL_OFF = "PopUpContentEvent.MODAL_OFF";

    explicit PopUpContentEvent(EventType type) : Event(type) {}
};

} // namespace glisk
