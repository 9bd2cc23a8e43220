#pragma once

#include "framework/gui/UIButton.hpp"
#include "framework/gui/UIInteractiveState.hpp"

namespace glisk {

/// The interactive look of a pop-up. Its child "btnClose", when it has one, closes the pop-up.
class PopUpContentInterS : public UIInteractiveState
{
public:
    void setContener(UIContener* contener) override;
    void destroy() override;

    /// Closes the pop-up that owns it; does nothing after teardown.
    virtual void close(const Event* event = nullptr);

    OptionalChild<UIButton> btnClose{this, "btnClose"};

protected:
    /// Subscribes to the look's buttons. It runs at every setContener().
    virtual void affectPopUpBehaviours();
};

} // namespace glisk
