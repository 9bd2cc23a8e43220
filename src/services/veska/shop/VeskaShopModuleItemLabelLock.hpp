#pragma once

#include "services/veska/shop/VeskaShopModuleItemLabel.hpp"

namespace glisk {

/// An article that is owned, with its prices greyed out.
class VeskaShopModuleItemLabelLock : public VeskaShopModuleItemLabel
{
public:
    void initialize(const VeskaShopModuleItemLabelDatas& datas) override;

    Child<Sprite> disableZots{this, "disableZots"};
    Child<Sprite> disableCash{this, "disableCash"};
};

} // namespace glisk
