#pragma once

#include "services/veska/shop/VeskaShopModuleButtonPrice.hpp"
#include "services/veska/shop/VeskaShopModuleItemLabel.hpp"

namespace glisk {

/// An article that can be bought, with a button for each currency that it is sold for.
class VeskaShopModuleItemLabelUnLock : public VeskaShopModuleItemLabel
{
public:
    void initialize(const VeskaShopModuleItemLabelDatas& datas) override;

    Child<VeskaShopModuleButtonPrice> btnBuyZots{this, "btnBuyZots"};
    Child<VeskaShopModuleButtonPrice> btnBuyCash{this, "btnBuyCash"};
    Child<DisplayObject> stickerNew{this, "stickerNew"};
    Child<DisplayObject> stickerSales{this, "stickerSales"};

protected:
    void construct() override;

private:
    void onBuyWithZots();
    void onBuyWithCash();

    Point m_zotsPlace;
};

} // namespace glisk
