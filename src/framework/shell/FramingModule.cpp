/*
 * Holds one replaceable piece of per-frame work and ties it to the scheduler. Construction
 * installs the empty work and then registers, so the first tick finds something to call.
 */
#include "framework/shell/FramingModule.hpp"

#include "framework/shell/FramingMgr.hpp"

namespace glisk {

void FramingModule::construct()
{
    EventDispatcher::construct();
    initPriority();
    setModeSkip();
    registerFraming();
}

void FramingModule::setModeSkip()
{
    doActionCall = [this] { doActionSkip(); };
}

void FramingModule::doAction()
{
    // A copy, because the work may replace itself.
    if (const auto work = doActionCall)
        work();
}

void FramingModule::registerFraming()
{
    FramingMgr::getInstance().registerModule(ref(this));
}

void FramingModule::unregisterFraming()
{
    FramingMgr::getInstance().unregisterModule(*this);
}

void FramingModule::destroy(const Event*)
{
    unregisterFraming();
    // A later doAction() finds no work and does nothing.
    doActionCall = nullptr;
}

} // namespace glisk
