/*
 * Turns the end of a module's closing into the CLOSE event, on which PopUpMgrNx removes the pop-up
 * and shows the next.
 */
#include "framework/gui/PopUpContentNx.hpp"

namespace glisk {

void PopUpContentNx::hide(const Event* event)
{
    ModuleContentNx::hide(event);
    if (!isDestroyed() && !std::exchange(m_closeSent, true))
        dispatchEvent(PopUpContentEvent(PopUpContentEvent::CLOSE));
}

} // namespace glisk
