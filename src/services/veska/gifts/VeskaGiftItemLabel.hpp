#pragma once

#include "services/veska/shop/VeskaShopModuleItemLabel.hpp"

namespace glisk {

/// A gift's name and picture, without its description.
class VeskaGiftItemLabel : public VeskaShopModuleItemLabel
{
public:
    void setDescript() override {}
};

} // namespace glisk
