#include "services/veska/shop/VeskaShopModuleItemLabelUnLock.hpp"

#include "framework/utils/GUIUtils.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/VeskaProfile.hpp"

namespace glisk {

void VeskaShopModuleItemLabelUnLock::construct()
{
    VeskaShopModuleItemLabel::construct();
    m_zotsPlace = {btnBuyZots->x(), btnBuyZots->y()};
    btnBuyZots->addEventListener(MouseEvent::CLICK, {this, &VeskaShopModuleItemLabelUnLock::onBuyWithZots});
    btnBuyCash->addEventListener(MouseEvent::CLICK, {this, &VeskaShopModuleItemLabelUnLock::onBuyWithCash});
}

void VeskaShopModuleItemLabelUnLock::initialize(const VeskaShopModuleItemLabelDatas& datas)
{
    VeskaShopModuleItemLabel::initialize(datas);
    stickerNew->setVisible(false);
    stickerSales->setVisible(false);

    btnBuyZots->initialize(article().price_zots);
    btnBuyCash->initialize(article().price_cash);
    btnBuyZots->setPosition(btnBuyCash->visible() ? m_zotsPlace : Point{btnBuyCash->x(), btnBuyCash->y()});

    // The cash button stays enabled: with too little cash it leads to the packs.
    GUIUtils::setButtonEnabled(*btnBuyZots,
                               VeskaLoader::getInstance().profile->canBuyArticleWithZots(article()));
}

void VeskaShopModuleItemLabelUnLock::onBuyWithZots()
{
    VeskaLoader::getInstance().buyArticleWithZots(article());
}

void VeskaShopModuleItemLabelUnLock::onBuyWithCash()
{
    VeskaLoader::getInstance().buyArticleWithCash(article());
}

} // namespace glisk
