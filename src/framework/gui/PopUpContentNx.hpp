#pragma once

#include "framework/gui/ModuleContentNx.hpp"
#include "framework/gui/events/PopUpContentEvent.hpp"

namespace glisk {

/// A module shown by a PopUpMgrNx, which destroys it once it has closed.
class PopUpContentNx : public ModuleContentNx
{
public:
    /// The first call sends PopUpContentEvent::CLOSE, unless it has been destroyed.
    void hide(const Event* event = nullptr) override;

    bool isTop = false;
    /// The layer sets these two when the pop-up is added.
    bool isModal = false;
    bool mustBeCentered = false;
    /// Whether the layer applies its scale to it.
    bool isScalable = true;

private:
    bool m_closeSent = false;
};

} // namespace glisk
