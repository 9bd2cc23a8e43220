#pragma once

#include "framework/shell/IFramingModule.hpp"
#include "runtime/events/EventDispatcher.hpp"

#include <cstdint>
#include <map>

namespace glisk {

/// The frame scheduler: runs every registered module once a frame, by priority and then in the order they
/// were registered, and sends FramingMgrEvent::END_FRAMING after the last.
class FramingMgr : public EventDispatcher
{
public:
    /// The milliseconds that one frame's work may take, unless the setting "redZoneScript" says otherwise.
    static constexpr int RED_ZONE_LIMIT = 20;

    static FramingMgr& getInstance();

    /// Gives the module an id. The scheduler does not keep it alive.
    void registerModule(const Ref<IFramingModule>& module);
    void unregisterModule(IFramingModule& module);
    bool isRegistered(const IFramingModule& module) const { return m_modules.contains(module.id()); }

    /// With `toggle`, goes to the opposite of the present state whatever `paused` says.
    void pause(bool paused = false, bool toggle = false);
    /// One frame's work. An exception from a module ends it.
    void doAction();

    /// Whether this frame's work has passed the limit. The first time in a frame that it has,
    /// FPSCounterEvent::WARNING goes on the event bus.
    bool isInRedZone();
    void setInRedZone(bool inRedZone) { m_inRedZone = inRedZone; }

    /// Ends the scheduler for good.
    void destroy();

protected:
    void construct() override;

private:
    std::vector<Ref<IFramingModule>> modulesByPriority();
    void traceLongFrame();

    std::map<int, Weak<IFramingModule>> m_modules;
    int m_nextId = 0;
    int m_redZone = RED_ZONE_LIMIT;
    std::int64_t m_workStart = 0;
    std::int64_t m_lastFrameEnd = 0;
    std::int64_t m_lastUsedMemory = 0;
    bool m_paused = true;
    bool m_inRedZone = false;
    bool m_destroyed = false;
};

} // namespace glisk
