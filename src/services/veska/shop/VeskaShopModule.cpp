#include "services/veska/shop/VeskaShopModule.hpp"

#include "framework/lang/ExtendedLocale.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/VeskaProfile.hpp"
#include "services/veska/shop/VeskaShopModuleInterS.hpp"
#include "services/veska/shop/VeskaShopModuleValidBuy.hpp"
#include "services/veska/shop/VeskaShopNeedCashPopUp.hpp"

namespace glisk {

namespace {

std::string reasonOf(const Value& refusal)
{
    const std::string reason = refusal["error"].toString();
    return reason.empty() ? ExtendedLocale::loadString("IDS_VESKA_SHOP_REFUSED").text : reason;
}

} // namespace

void VeskaShopModule::ready(const Event* event)
{
    VeskaSection::ready(event);
    view<VeskaShopModuleInterS>()->initialize(m_datas);
}

bool VeskaShopModule::askClose()
{
    if (const auto needCash = dialog<VeskaShopNeedCashPopUp>()) {
        onDialogClosed();
        needCash->close();
        VeskaLoader::getInstance().saveShopStatus(view<VeskaShopModuleInterS>()->datas());
    }
    return VeskaSection::askClose();
}

void VeskaShopModule::buyArticleWithZots(const VeskaShopArticle& article)
{
    pay(article, Currency::Zots);
}

void VeskaShopModule::buyArticleWithCash(const VeskaShopArticle& article)
{
    VeskaLoader& loader = VeskaLoader::getInstance();
    if (loader.profile->canBuyArticleWithCash(article))
        pay(article, Currency::Cash);
    else
        waitFor(loader.addPopUpNeedCash());
}

void VeskaShopModule::pay(const VeskaShopArticle& article, Currency currency)
{
    VeskaLoader& loader = VeskaLoader::getInstance();
    const auto popUp = loader.addPopUpValidBuy();
    waitFor(popUp);

    const auto answered = [popUp, currency](const Value& answer) {
        if (answer != Value(true))
            return popUp->error(reasonOf(answer));
        popUp->valid();
        if (currency == Currency::Cash)
            VeskaLoader::getInstance().trackPage("/payment_validated");
    };
    const auto failed = [popUp](const Value&) { popUp->error(); };
    if (currency == Currency::Cash)
        loader.profile->buyArticleWithCash(article, answered, failed);
    else
        loader.profile->buyArticleWithZots(article, answered, failed);

    // The profile has changed already and no answer undoes that. Waiting for one would leave buttons on the
    // page that the player can no longer afford.
    view<VeskaShopModuleInterS>()->refreshPage();
}

} // namespace glisk
