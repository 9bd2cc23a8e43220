/*
 * Keeps the factory for button sound hooks in the runtime's state, and lets a hook drop its two
 * functions.
 */
#include "framework/gui/AUIButtonSoundStateMgr.hpp"

#include "runtime/Runtime.hpp"

namespace glisk {

AUIButtonSoundStateMgr::Factory& AUIButtonSoundStateMgr::currentClass()
{
    return runtime().state<Factory>();
}

void AUIButtonSoundStateMgr::destroy()
{
    // Calling an empty std::function throws, so callers must test both first, as UIButton does.
    askOver = nullptr;
    askDown = nullptr;
}

} // namespace glisk
