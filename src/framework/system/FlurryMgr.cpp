/*
 * Passes calls on to the device's Flurry service, which is looked up anew at each call and may be
 * absent.
 */
#include "framework/system/FlurryMgr.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/outside/Analytics.hpp"
#include "runtime/outside/OutsideServices.hpp"

namespace glisk {

void FlurryMgr::log(std::string_view kind, std::string_view tag, const Value& parameters)
{
    Flurry* flurry = runtime().outside().find<Flurry>();
    // Leaves before `kind` is examined, so an unknown kind throws Error where Flurry exists and
    // goes unnoticed elsewhere.
    if (!flurry)
        return;
    Log::trace("FlurryFacade::log:{}:{}", kind, tag);
    const std::string name(tag);
    if (kind == START_TIMED_EVENT)
        flurry->startTimedEvent(name, parameters);
    else if (kind == END_TIMED_EVENT)
        flurry->endTimedEvent(name, parameters);
    else if (kind == LOG_EVENT)
        flurry->logEvent(name, parameters);
    else
        throw Error("TYPE: {} :: NOT FOUND!", kind);
}

void FlurryMgr::startSession(const std::string& key)
{
    // No key check is made here; VornTracker skips the call when its key is empty.
    if (Flurry* flurry = runtime().outside().find<Flurry>())
        flurry->startSession(key);
}

} // namespace glisk
