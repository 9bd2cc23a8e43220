/*
 * Gives an article that is out of stock one of two buttons: one opens the shop with the energy
 * articles highlighted, the other opens the video offer.
 */
#include "services/veska/energybag/VeskaEnergyBagItemLabelUnavailable.hpp"

#include "services/veska/VeskaLoader.hpp"
#include "services/veska/energybag/VeskaEnergyBag.hpp"
#include "services/veska/shop/VeskaShopModuleDatas.hpp"

namespace glisk {

namespace {

void openShopAtEnergy()
{
    VeskaShopModuleDatas datas;
    // All of the bag's articles are highlighted, not just the one whose button was clicked.
    datas.highLightItems.emplace(VeskaEnergyBag::ARTICLES.begin(), VeskaEnergyBag::ARTICLES.end());
    VeskaLoader::getInstance().openShop(datas);
}

} // namespace

void VeskaEnergyBagItemLabelUnavailable::construct()
{
    VeskaEnergyBagItemLabel::construct();
    // initialize shows just one of the two buttons, so they can share the same height.
    btnOffer->setY(btnBuy->y());
    btnBuy->addEventListener(MouseEvent::CLICK, {this, [] { openShopAtEnergy(); }});
    btnOffer->addEventListener(MouseEvent::CLICK,
                               {this, [] { VeskaLoader::getInstance().openOfferVideo(); }});
}

void VeskaEnergyBagItemLabelUnavailable::initialize(const VeskaShopModuleItemLabelDatas& datas)
{
    VeskaEnergyBagItemLabel::initialize(datas);
    btnBuy->setVisible(!datas.hasOffer);
    btnOffer->setVisible(datas.hasOffer);
}

} // namespace glisk
