#pragma once

#include "framework/gui/UIButton.hpp"
#include "services/veska/gifts/VeskaGiftItemLabel.hpp"

namespace glisk {

/// An article that can be sent as a gift.
class VeskaGiftItemLabelUnlock : public VeskaGiftItemLabel
{
public:
    Child<UIButton> btnGive{this, "btnGive"};

protected:
    void construct() override;
};

} // namespace glisk
