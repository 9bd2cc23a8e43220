#pragma once

#include "framework/gui/UIButton.hpp"
#include "services/veska/energybag/VeskaEnergyBagItemLabel.hpp"

namespace glisk {

/// An energy article that is in stock, and can be used.
class VeskaEnergyBagItemLabelAvailable : public VeskaEnergyBagItemLabel
{
public:
    void initialize(const VeskaShopModuleItemLabelDatas& datas) override;

    Child<UIButton> btnUse{this, "btnUse"};
    Child<Sprite> txtStock{this, "txtStock"};

private:
    void onUse();
};

} // namespace glisk
