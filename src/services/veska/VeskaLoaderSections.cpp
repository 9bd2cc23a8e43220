#include "framework/system/Config.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/outside/HostPage.hpp"
#include "services/veska/CurrencyMgr.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/VeskaOffersModule.hpp"
#include "services/veska/VeskaProfile.hpp"
#include "services/veska/VeskaSections.hpp"

namespace glisk {

namespace {

VeskaSections& sections()
{
    return runtime().state<VeskaSections>();
}

/// The page's test for a provider's video, and the function that shows it, in the order of preference.
constexpr std::pair<const char*, const char*> VIDEO_PROVIDERS[] = {
    {"hasOfferSupersonicAvailable", "openSupersonicOffers"},
    {"hasOfferTokenAdsAvailable", "openTokenAdsOffers"}};

void showVideo(const char* pageFunction)
{
    if (const auto section = sections().current<VeskaOffersModule>()) {
        section->openOffers();
        callHostPage(pageFunction);
    }
}

} // namespace

void VeskaLoader::openShop()
{
    // JOIN(shop): openShop(VeskaShopModuleDatas());
}

void VeskaLoader::openShop(const VeskaShopModuleDatas&)
{
    // JOIN(shop): sections().open(VeskaSections::SHOP, [&] { a VeskaShopModule, initialized with the datas
    // });
}

void VeskaLoader::saveShopStatus(const VeskaShopModuleDatas&)
{
    // JOIN(shop): sections().saveShopStatus([this, datas] { openShop(datas); });
}

void VeskaLoader::openGifts()
{
    // JOIN(shop): sections().open(VeskaSections::GIFTS, [&] { metasMgr->updateStat("gift_dialog", 1);
    // a VeskaGiftsModule, initialized with shopMgr->getVeskaGiftsModuleDatas() });
}

void VeskaLoader::openEarnMore()
{
    // JOIN(shop): sections().open(VeskaSections::EARN_MORE, [&] { metasMgr->updateStat("earnmore_dialog", 1);
    // a VeskaEarnMorePopUp });
}

void VeskaLoader::openCash()
{
    // JOIN(shop): sections().open(VeskaSections::CASH, [] { a VeskaShopCash });
}

void VeskaLoader::openOfferVideo(std::string_view)
{
    // JOIN(shop): sections().open(VeskaSections::VIDEO_OFFER, [] { a VeskaOffersVideoEnergy });
}

void VeskaLoader::askOpenSlotMachine()
{
    // JOIN(slots): when isFBApp(), "games_played" is above 0 and the profile's datas isAvailable():
    // sections().open(VeskaSections::SLOT_MACHINE, [&] { a SlotMachineModule, initialized with the datas });
}

void VeskaLoader::onUpdateLikes(bool, bool)
{
    // JOIN(slots): with a profile, refreshLike; then sections().current<SlotMachineModule>() refreshSlots
}

// JOIN(shop): addPopUpValidBuy, addPopUpValidGift, addPopUpValidCode, addPopUpNeedCash; and, through
// sections().current<T>(), buyArticleWithCash, buyArticleWithZots, askCode, askGift, onCancelGift,
// onValidGift. The gifts manager asks the page with callHostPage("sendGift", {article id, its title}).

void VeskaLoader::onRequestDone(const Value&)
{
    // JOIN(shop): with a profile, onRequestDone of its gifts manager
}

void VeskaLoader::buyPack(const VeskaCashPack& pack)
{
    const std::optional<double> price = currencyMgr->getPriceNumber(pack.quantity);
    if (!price)
        return;
    // JOIN(shop): buyPack of sections().current<VeskaShopCash>(); return when there is none
    callHostPage("buyItem", {pack.id(), pack.quantity, CurrencyMgr::MAX_QUANTITY, *price});
}

void VeskaLoader::openOffers()
{
    if (const auto section = sections().current<VeskaOffersModule>()) {
        trackPage("/offers");
        callHostPage("openOffers");
        section->openOffers();
    }
}

bool VeskaLoader::askHasOfferVideoAvailable()
{
    openVideoOffer = nullptr;
    for (const auto& provider : VIDEO_PROVIDERS) {
        if (callHostPage(provider.first) == true) {
            openVideoOffer = [pageFunction = provider.second] { showVideo(pageFunction); };
            return true;
        }
    }
    return false;
}

void VeskaLoader::askNotifications()
{
    if (!isFBApp())
        return;
    // JOIN(shop): with a gift from askNextGiftNotifs, queue its VeskaGiftsModuleReception and return
    const std::string tab = Config::get("tabDirectAccess").toString();
    if (tab == "gifts")
        openGifts();
    else if (tab == "earnmore")
        openEarnMore();
    else if (tab == "shop")
        openShop();
}

void VeskaLoader::openGame()
{
    sections().openGame();
}

void VeskaLoader::closeGame()
{
    sections().closeGame();
}

} // namespace glisk
