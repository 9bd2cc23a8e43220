/*
 * Carries a request or notice about modules as a type name with an optional payload, which the
 * sender hands to the constructor and listeners read from datas.
 */
#pragma once

#include "runtime/core/Value.hpp"
#include "runtime/events/Event.hpp"

namespace glisk {

class ModuleEvent : public Event
{
public:
    /// Sent to a module, it closes that module.
    static constexpr EventType DOCLOSE = "ModuleEvent.DOCLOSE";
    static constexpr EventType READY_TO_DISPLAY = "ModuleEvent.READY_TO_DISPLAY";
    static constexpr EventType REMOVE_MODS = "ModuleEvent.REMOVE_MODS";
    static constexpr EventType CREATE_CANVAS = "ModuleEvent.CREATE_CANVAS";
    static constexpr EventType CREATE_COMBOBOX = "ModuleEvent.CREATE_COMBOBOX";

    explicit ModuleEvent(EventType type, Value payload = {}) : Event(type), datas(std::move(payload)) {}

    Value datas;
};

} // namespace glisk
