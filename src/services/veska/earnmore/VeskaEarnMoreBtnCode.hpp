#pragma once

#include "framework/gui/UIButton.hpp"

namespace glisk {

/// Submits a gain code. It takes the focus, so that pressing it can be told from leaving the field.
class VeskaEarnMoreBtnCode : public UIButton
{
public:
    bool takesFocus() const override { return true; }
};

} // namespace glisk
