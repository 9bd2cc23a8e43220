#pragma once

#include "framework/gui/UIButton.hpp"

namespace glisk {

/// A button that stays hidden where the setting "android" is on.
class UIButtonMobile : public UIButton
{
public:
    void setVisible(bool visible) override;

    /// Whether it hides itself on entering the stage.
    bool doAddedToStage = false;

protected:
    void construct() override;
    void added(const Event* event = nullptr) override;
};

} // namespace glisk
