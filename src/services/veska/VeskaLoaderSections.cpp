/*
 * Opens the shop, gifts, earn-more, cash, video and slot-machine sections, and sends later actions
 * and replies to the section concerned. Each opening gives VeskaSections a key and a factory that
 * builds the content. Later calls look the section up by type, and a step that needs a section
 * which is not there is skipped. Purchases and offers go out through the host page, gifts through
 * the profile's gift manager, and confirmation pop-ups are laid on top of the section.
 */
#include "framework/system/Config.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/library/ClassScope.hpp"
#include "runtime/outside/HostPage.hpp"
#include "services/veska/CurrencyMgr.hpp"
#include "services/veska/VeskaCodeGainPopUp.hpp"
#include "services/veska/VeskaGameRemotingMgr.hpp"
#include "services/veska/VeskaGameRemotingMgrMethods.hpp"
#include "services/veska/VeskaLayers.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/VeskaOffersModule.hpp"
#include "services/veska/VeskaProfile.hpp"
#include "services/veska/VeskaSections.hpp"
#include "services/veska/VeskaShopMgr.hpp"
#include "services/veska/achievements/MetasMgr.hpp"
#include "services/veska/earnmore/VeskaEarnMorePopUp.hpp"
#include "services/veska/earnmore/VeskaOffersVideoEnergy.hpp"
#include "services/veska/gifts/VeskaGiftsMgr.hpp"
#include "services/veska/gifts/VeskaGiftsModule.hpp"
#include "services/veska/gifts/VeskaGiftsModuleReception.hpp"
#include "services/veska/gifts/VeskaGiftsModuleValidSend.hpp"
#include "services/veska/shop/VeskaShopCash.hpp"
#include "services/veska/shop/VeskaShopModule.hpp"
#include "services/veska/shop/VeskaShopNeedCashPopUp.hpp"
#include "services/veska/slotmachine/SlotMachineModule.hpp"
#include "services/veska/slotmachine/SlotMachineModuleDatas.hpp"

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

// The section is looked up when the video is asked for, not when the provider was chosen. If it
// has gone by then, the page is not called either.
void showVideo(const char* pageFunction)
{
    if (const auto section = sections().current<VeskaOffersModule>()) {
        section->openOffers();
        callHostPage(pageFunction);
    }
}

template <class T>
Ref<T> create()
{
    return runtime().classes().create<T>(T::SYMBOL);
}

// Calls the overload without arguments, then fills the result, so callers receive a pop-up that
// already has its data.
template <class T, class Datas>
Ref<T> create(const Datas& datas)
{
    auto popUp = create<T>();
    popUp->initialize(datas);
    return popUp;
}

// The pop-up is added at scale 1, on top and not modal, then returned without being initialized.
// Filling it is left to the caller.
template <class T>
Ref<T> addOverSection()
{
    auto popUp = create<T>();
    VeskaLoader::getInstance().addVeskaPopUp(popUp, 1, true, false);
    return popUp;
}

} // namespace

void VeskaLoader::openShop()
{
    openShop(VeskaShopModuleDatas());
}

void VeskaLoader::openShop(const VeskaShopModuleDatas& datas)
{
    // The factory borrows `datas` by reference, so it may run only while this call lasts.
    sections().open(VeskaSections::SHOP, [&] { return create<VeskaShopModule>(datas); });
}

void VeskaLoader::saveShopStatus(const VeskaShopModuleDatas& datas)
{
    sections().saveShopStatus(datas);
}

void VeskaLoader::openGifts()
{
    // The factory below dereferences shopMgr, so a null one is refused here, with a warning,
    // before anything is opened.
    if (!reachesBrowserPart(shopMgr != nullptr, "openGifts"))
        return;
    sections().open(VeskaSections::GIFTS, [this] {
        // Counted inside the factory, so the statistic rises when the dialog is built and not at
        // each request. openEarnMore() does the same.
        metasMgr->updateStat("gift_dialog", 1);
        return create<VeskaGiftsModule>(shopMgr->getVeskaGiftsModuleDatas());
    });
}

void VeskaLoader::openEarnMore()
{
    sections().open(VeskaSections::EARN_MORE, [this] {
        metasMgr->updateStat("earnmore_dialog", 1);
        return create<VeskaEarnMorePopUp>();
    });
}

void VeskaLoader::openCash()
{
    sections().open(VeskaSections::CASH, [] { return create<VeskaShopCash>(); });
}

void VeskaLoader::openOfferVideo(std::string_view)
{
    sections().open(VeskaSections::VIDEO_OFFER, [] { return create<VeskaOffersVideoEnergy>(); });
}

// Opens the machine only for a player with at least one game counted: a value of 0 leaves at once,
// a value of 1 goes on. The opening itself is put off by two posted tasks.
void VeskaLoader::askOpenSlotMachine()
{
    // An unavailable machine and a missing statistic both end as null, so the next test covers the
    // two.
    const VeskaStat* played = isSlotMachineAvailable() ? metasMgr->getStat("games_played") : nullptr;
    if (!played || played->getValue().toInt() <= 0)
        return;
    // The run's first picture, and the machine's with the blurred picture behind it, take a frame each. Input
    // comes before a frame's posted tasks, so the frame after the next one is the first that is sure to
    // follow the run's.
    runtime().post(guarded(this, [this] {
        // The run's first frame has less to do than the machine's.
        if (isSlotMachineAvailable())
            layers().makeModalBitmapAhead();
        // Posted from inside the first task, which is what adds the second wait. Availability is
        // asked again in each task because the profile may have changed in between.
        runtime().post(guarded(this, [this] {
            if (isSlotMachineAvailable())
                sections().open(VeskaSections::SLOT_MACHINE,
                                [&] { return create<SlotMachineModule>(profile->getSlotMachineDatas()); });
        }));
    }));
}

// The order matters: the profile is tested before its slot-machine data is dereferenced. Other
// methods rely on a true result to use the profile without a test of their own.
bool VeskaLoader::isSlotMachineAvailable() const
{
    return isFBApp() && profile && profile->getSlotMachineDatas()->isAvailable();
}

void VeskaLoader::onUpdateLikes(bool likesGame, bool likesTarvik)
{
    if (!profile)
        return;
    // refreshSlots() takes no arguments, so the profile's data is brought up to date before an
    // open machine is told. Without an open machine the new likes are still recorded.
    profile->getSlotMachineDatas()->refreshLike(likesGame, likesTarvik);
    if (const auto machine = sections().current<SlotMachineModule>())
        machine->refreshSlots();
}

Ref<VeskaShopModuleValidBuy> VeskaLoader::addPopUpValidBuy()
{
    return addOverSection<VeskaShopModuleValidBuy>();
}

Ref<VeskaGiftsModuleValidSend> VeskaLoader::addPopUpValidGift()
{
    return addOverSection<VeskaGiftsModuleValidSend>();
}

Ref<VeskaCodeGainPopUp> VeskaLoader::addPopUpValidCode()
{
    return addOverSection<VeskaCodeGainPopUp>();
}

Ref<VeskaShopNeedCashPopUp> VeskaLoader::addPopUpNeedCash()
{
    return addOverSection<VeskaShopNeedCashPopUp>();
}

void VeskaLoader::buyArticleWithCash(const VeskaShopArticle& article)
{
    if (const auto shop = sections().current<VeskaShopModule>())
        shop->buyArticleWithCash(article);
}

void VeskaLoader::buyArticleWithZots(const VeskaShopArticle& article)
{
    if (const auto shop = sections().current<VeskaShopModule>())
        shop->buyArticleWithZots(article);
}

void VeskaLoader::askCode(const std::string& code)
{
    const auto earnMore = sections().current<VeskaEarnMorePopUp>();
    if (!earnMore)
        return;
    // The code is worth zots, so it stays out of the trace.
    traceExt("VeskaLoader::askCode");
    trackEvent("veska", "code", "submit");
    // The pop-up supplies the two callbacks for the remote call, so it has to be opened first.
    const auto callbacks = earnMore->openSendCodePopup();
    getRemotingGameMgr().call(VeskaGameRemotingMgrMethods::CODE, code, callbacks.onCheckedCode,
                              callbacks.onFailure);
}

void VeskaLoader::askGift(const VeskaShopArticle& article)
{
    if (const auto gifts = sections().current<VeskaGiftsModule>()) {
        // The pop-up comes first, in case the page answers inside the call.
        gifts->openSendGiftPopup();
        profile->getGiftsMgr()->sendGift(article);
    }
}

void VeskaLoader::onCancelGift()
{
    if (const auto gifts = sections().current<VeskaGiftsModule>())
        gifts->onCancelGift();
}

void VeskaLoader::onValidGift()
{
    if (const auto gifts = sections().current<VeskaGiftsModule>())
        gifts->onValidGift();
}

void VeskaLoader::onFailedGift()
{
    if (const auto gifts = sections().current<VeskaGiftsModule>())
        gifts->onFailedGift();
}

void VeskaLoader::onRequestDone(const Value& result)
{
    if (profile)
        profile->getGiftsMgr()->onRequestDone(result);
}

void VeskaLoader::buyPack(const VeskaCashPack& pack)
{
    if (!reachesBrowserPart(currencyMgr != nullptr, "buyPack"))
        return;
    // The price is optional. A pack without one, or a purchase asked for when the cash section is
    // not there, stops before the section or the page is told.
    const std::optional<double> price = currencyMgr->getPriceNumber(pack.quantity);
    const auto cash = sections().current<VeskaShopCash>();
    if (!price || !cash)
        return;
    // The section is told before the page, so it already knows the pack if the page answers inside
    // the call.
    cash->buyPack(pack);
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

// Tries the providers in table order and keeps the first whose test answers true. If the first
// row's test fails and the second's succeeds, openVideoOffer will call the second row's function.
bool VeskaLoader::askHasOfferVideoAvailable()
{
    // Cleared first, so that a search without result leaves no function from an earlier one.
    openVideoOffer = nullptr;
    for (const auto& provider : VIDEO_PROVIDERS) {
        if (callHostPage(provider.first) == true) {
            // The captured pointer refers to a string literal from the table, so it stays valid
            // however long the function is kept.
            openVideoOffer = [pageFunction = provider.second] { showVideo(pageFunction); };
            return true;
        }
    }
    return false;
}

// At most one thing is opened per call: a waiting gift takes precedence over the tab named in the
// settings. Without a profile there is no gift to ask for and the tab is considered directly. A
// tab name other than the three below opens nothing.
void VeskaLoader::askNotifications()
{
    if (!isFBApp())
        return;
    if (const auto gift = profile ? profile->getGiftsMgr()->askNextGiftNotifs() : std::nullopt)
        return addVeskaPopUp(create<VeskaGiftsModuleReception>(*gift));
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
