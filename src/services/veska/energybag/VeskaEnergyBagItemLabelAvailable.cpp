#include "services/veska/energybag/VeskaEnergyBagItemLabelAvailable.hpp"

#include "framework/text/ExtendedTextField.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/VeskaProfile.hpp"

namespace glisk {

void VeskaEnergyBagItemLabelAvailable::initialize(const VeskaShopModuleItemLabelDatas& datas)
{
    VeskaEnergyBagItemLabel::initialize(datas);
    const VeskaStockItem stock = VeskaLoader::getInstance().profile->getStockItem(article().items.at(0).id);
    ExtendedTextField::setTextToSprite(*txtStock, stock.nb);
    btnUse->addEventListener(MouseEvent::CLICK, {this, &VeskaEnergyBagItemLabelAvailable::onUse});
}

void VeskaEnergyBagItemLabelAvailable::onUse()
{
    // A copy, since the bag closes inside the call and this label forgets its article.
    const std::string item = article().items.at(0).id;
    VeskaLoader::getInstance().useItemEnergyFromBag(item);
}

} // namespace glisk
