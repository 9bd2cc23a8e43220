/*
 * Gives access to the event bus held in the runtime's state, and traces a line when it is
 * constructed.
 */
#include "framework/gui/GUIDispatcher.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/core/Log.hpp"

namespace glisk {

GUIDispatcher& GUIDispatcher::getInstance()
{
    return runtime().state<GUIDispatcher>();
}

void GUIDispatcher::construct()
{
    EventDispatcher::construct();
    Log::trace("new GUIDispatcher ");
}

} // namespace glisk
