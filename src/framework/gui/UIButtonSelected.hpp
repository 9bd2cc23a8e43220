#pragma once

#include "framework/gui/UIButton.hpp"

namespace glisk {

/// A button that its owner can select, such as a tab. It then shows "selected" and ignores the pointer.
/// The look "overSelected" is optional.
class UIButtonSelected : public UIButton
{
public:
    /// Given a pointer event over the button, these go to the look for a pointer resting on it.
    virtual void select(const Event* event = nullptr);
    virtual void unselect(const Event* event = nullptr);

    /// Both return whether it is now selected.
    bool switchSelect() { return switchSelectOnClick(nullptr); }
    bool switchSelectOnClick(const Event* event);

    bool getIsSelected() const { return m_selected; }

protected:
    void askUp(const Event* event = nullptr) override;
    void askOver(const Event* event = nullptr) override;
    void askDown(const Event* event = nullptr) override;
    void askMouseUp(const Event* event) override;

    virtual void askOverSelected(const Event* event = nullptr);
    virtual void askSelected(const Event* event = nullptr);
    virtual void askUnselected(const Event* event = nullptr);

private:
    bool m_selected = false;
};

} // namespace glisk
