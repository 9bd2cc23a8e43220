#pragma once

#include "framework/gui/UIButton.hpp"

namespace glisk {

/// One look of a waiting pop-up.
class VeskaShopModuleValidBuyState : public Sprite
{
public:
    OptionalChild<UIButton> btnOk{this, "btnOk"};
    OptionalChild<Sprite> txtError{this, "txtError"};
};

} // namespace glisk
