#include "services/veska/shop/VeskaShopModuleItemLabelLock.hpp"

#include "framework/text/ExtendedTextField.hpp"

namespace glisk {

namespace {

void showPrice(Sprite& tag, int price)
{
    tag.setVisible(price > 0);
    ExtendedTextField::setTextToSprite(*tag.get<Sprite>("txtPrice"), price);
}

} // namespace

void VeskaShopModuleItemLabelLock::initialize(const VeskaShopModuleItemLabelDatas& datas)
{
    VeskaShopModuleItemLabel::initialize(datas);
    showPrice(*disableZots, article().price_zots);
    showPrice(*disableCash, article().price_cash);
}

} // namespace glisk
