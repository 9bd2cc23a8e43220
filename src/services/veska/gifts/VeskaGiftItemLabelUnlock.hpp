#pragma once

#include "framework/gui/UIButton.hpp"
#include "services/veska/shop/VeskaShopModuleItemLabel.hpp"

namespace glisk {

/// An article that can be sent as a gift.
class VeskaGiftItemLabelUnlock : public VeskaShopModuleItemLabel
{
public:
    Child<UIButton> btnGive{this, "btnGive"};

protected:
    void construct() override;
};

} // namespace glisk
