#pragma once

#include "framework/gui/UIButton.hpp"
#include "services/veska/shop/VeskaShopModuleItemLabel.hpp"

namespace glisk {

/// An energy article that is out of stock: it leads to the shop or, with an offer, to the video.
class VeskaEnergyBagItemLabelUnavailable : public VeskaShopModuleItemLabel
{
public:
    void initialize(const VeskaShopModuleItemLabelDatas& datas) override;

    Child<UIButton> btnBuy{this, "btnBuy"};
    Child<UIButton> btnOffer{this, "btnOffer"};

protected:
    void construct() override;
};

} // namespace glisk
