#include "services/veska/shop/VeskaShopCashLineArticle.hpp"

#include "framework/lang/ALocalisationInterpreter.hpp"
#include "framework/lang/ExtendedLocale.hpp"
#include "framework/text/ExtendedTextField.hpp"
#include "services/veska/CurrencyMgr.hpp"
#include "services/veska/VeskaLoader.hpp"

namespace glisk {

namespace {

std::string savingOf(const VeskaCashPack& pack)
{
    const auto interpreter = ALocalisationInterpreter::getInstance();
    if (!interpreter || !(pack.sales_front > 0))
        return {};
    return interpreter->doInterpret("IDS_SAVE_CASH", Value::map({{"sales_front", pack.sales_front}}));
}

} // namespace

void VeskaShopCashLineArticle::initialize(const VeskaCashPack& pack)
{
    m_pack = pack;
    mcPack->setVisible(true);
    btnBuy->setVisible(true);
    ExtendedTextField::setTextToSprite(*txtTitle, pack.title());
    ExtendedTextField::setTextToSprite(*txtDescript, savingOf(pack));

    if (const auto price = VeskaLoader::getInstance().currencyMgr->getPrice(pack.quantity)) {
        ExtendedTextField::setLiteralTextToSprite(*txtPrice, *price);
        btnBuy->addEventListener(MouseEvent::CLICK, {this, &VeskaShopCashLineArticle::onBuy});
    } else {
        ExtendedTextField::setTextToSprite(*txtPrice, ExtendedLocale::loadString("IDS_VESKA_UNAVAILABLE"));
        btnBuy->askDisable();
    }
}

void VeskaShopCashLineArticle::onBuy()
{
    VeskaLoader::getInstance().buyPack(m_pack);
}

} // namespace glisk
