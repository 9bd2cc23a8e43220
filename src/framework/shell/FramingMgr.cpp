/*
 * Drives the modules' work from the stage's ENTER_FRAME event. Each tick takes a sorted snapshot
 * of the living modules, runs them, announces the end of framing and compares the time spent with
 * the red-zone limit. Modules are held weakly under ids that the scheduler hands out. Pausing
 * removes the stage listener, so no ticks arrive meanwhile.
 */
#include "framework/shell/FramingMgr.hpp"

#include "framework/event/FPSCounterEvent.hpp"
#include "framework/event/FramingMgrEvent.hpp"
#include "framework/gui/GUIDispatcher.hpp"
#include "framework/system/Config.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Numbers.hpp"
#include "runtime/display/Stage.hpp"

#include <algorithm>

namespace glisk {

namespace {

constexpr int LONG_FRAME_MILLIS = 100;

} // namespace

FramingMgr& FramingMgr::getInstance()
{
    return runtime().state<FramingMgr>();
}

void FramingMgr::construct()
{
    EventDispatcher::construct();
    if (const Value limit = Config::get("redZoneScript"); limit.toBool())
        m_redZone = limit.toInt();
    pause(false);
}

void FramingMgr::registerModule(const Ref<IFramingModule>& module)
{
    // Registering again drops the old entry and gives a new id, which puts the module behind
    // others of equal priority. Ids count up from 0, so the -1 of an unregistered module matches
    // no entry.
    m_modules.erase(module->id());
    module->setId(m_nextId++);
    m_modules.emplace(module->id(), module);
}

void FramingMgr::unregisterModule(IFramingModule& module)
{
    m_modules.erase(module.id());
    module.setId(-1);
}

void FramingMgr::pause(bool paused, bool toggle)
{
    // Once the scheduler is destroyed, no call can resume it.
    m_paused = m_destroyed || (toggle ? !m_paused : paused);
    const Listener tick{this, &FramingMgr::doAction};
    if (m_paused)
        runtime().stage().removeEventListener(Event::ENTER_FRAME, tick);
    else
        runtime().stage().addEventListener(Event::ENTER_FRAME, tick);
}

void FramingMgr::doAction()
{
    m_inRedZone = false;
    m_workStart = runtime().now();
    for (const auto& module : modulesByPriority()) {
        // An earlier module may have unregistered this one during the same frame, which sets its
        // id to -1 though the snapshot still holds it.
        if (module->id() > -1)
            module->doAction();
    }
    dispatchEvent(FramingMgrEvent(FramingMgrEvent::END_FRAMING));
    // Called for its side effect: the warning goes out even if no module asked during the frame.
    isInRedZone();
    // Reading the memory in use costs a system call, so only a debug run pays for it.
    if (Config::fields().debug)
        traceLongFrame();
    m_lastFrameEnd = runtime().now();
}

bool FramingMgr::isInRedZone()
{
    // The limit itself is still allowed: with 20, a frame warns from 21 ms.
    if (!m_inRedZone && runtime().now() - m_workStart > m_redZone) {
        m_inRedZone = true;
        GUIDispatcher::getInstance().dispatchEvent(FPSCounterEvent(FPSCounterEvent::WARNING));
    }
    return m_inRedZone;
}

void FramingMgr::destroy()
{
    m_destroyed = true;
    pause(true);
    m_modules.clear();
}

std::vector<Ref<IFramingModule>> FramingMgr::modulesByPriority()
{
    // Must come before the loop, which takes each lock() to succeed.
    std::erase_if(m_modules, [](const auto& entry) { return entry.second.expired(); });
    std::vector<Ref<IFramingModule>> modules;
    modules.reserve(m_modules.size());
    for (const auto& [id, module] : m_modules)
        modules.push_back(module.lock());
    // The map yields ascending ids, and a stable sort keeps that order among equals: ids 0, 1, 2
    // with priorities 1, 0, 1 run as 1, 0, 2.
    std::ranges::stable_sort(modules, {}, &IFramingModule::priority);
    return modules;
}

void FramingMgr::traceLongFrame()
{
    // Swapped before the early return, so the next frame compares with this one even when nothing
    // is logged.
    const std::int64_t before = std::exchange(m_lastUsedMemory, Runtime::memoryInUse());
    const std::int64_t millis = runtime().now() - m_lastFrameEnd;
    if (millis < LONG_FRAME_MILLIS)
        return;
    Log::trace("freeze:   durée frame={}ms  memoire précédente={} -> mémoire courante={} {} {}ko", millis,
               before, m_lastUsedMemory, before < m_lastUsedMemory ? "+++++ajout de" : "-----vidage de",
               numberToString(static_cast<double>(std::abs(m_lastUsedMemory - before)) / 1024));
}

} // namespace glisk
