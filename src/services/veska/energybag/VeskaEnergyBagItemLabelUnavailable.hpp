#pragma once

#include "framework/gui/UIButton.hpp"
#include "services/veska/energybag/VeskaEnergyBagItemLabel.hpp"

namespace glisk {

/// An energy article that is out of stock: it leads to the shop or, with an offer, to the video.
class VeskaEnergyBagItemLabelUnavailable : public VeskaEnergyBagItemLabel
{
public:
    void initialize(const VeskaShopModuleItemLabelDatas& datas) override;

    Child<UIButton> btnBuy{this, "btnBuy"};
    Child<UIButton> btnOffer{this, "btnOffer"};

protected:
    void construct() override;
};

} // namespace glisk
