/*
 * Brings the browser edition up as a chain of steps: each one registers the next as the listener
 * for its own result and then starts its work, so control passes by events, not by return values.
 * The managers made on the way are handed to the shared VeskaLoader, and finish connects the host
 * page before it calls the caller's callback. When the login or the last step fails, fail notes
 * where to go on, and resume enters the chain at that point.
 */
#include "services/veska/VeskaReadyChain.hpp"

#include "framework/lang/ExtendedLocale.hpp"
#include "framework/system/Config.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/events/ErrorEvent.hpp"
#include "runtime/outside/HostPage.hpp"
#include "runtime/outside/OutsideServices.hpp"
#include "runtime/time/Timer.hpp"
#include "services/veska/CurrencyMgr.hpp"
#include "services/veska/VeskaItemsMgr.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/VeskaProfile.hpp"
#include "services/veska/VeskaShopMgr.hpp"
#include "services/viral/FacebookMgrVeska.hpp"

namespace glisk {
namespace {

/// A login has no limit of its own, because on a phone it waits for the player.
constexpr int LOGIN_LIMIT_MILLIS = 30'000;

VeskaLoader& veska()
{
    return VeskaLoader::getInstance();
}

// The functions capture nothing and look the loader up at each call, so the page can keep them
// without holding on to the chain.
GameEntryPoints entryPoints()
{
    return {.openGame = [] { veska().openGame(); },
            .closeGame = [] { veska().closeGame(); },
            .openShop = [] { veska().openShop(); },
            .openGifts = [] { veska().openGifts(); },
            .openEarnMore = [] { veska().openEarnMore(); },
            .openCash = [] { veska().openCash(); },
            .setSoundGameByBanner = [](bool on) { veska().setSoundGameByBanner(on); },
            .onUpdateLikes = [](bool game, bool maker) { veska().onUpdateLikes(game, maker); },
            .onRequestDone = [](const Value& result) { veska().onRequestDone(result); }};
}

} // namespace

void VeskaReadyChain::start(std::function<void()> onReady)
{
    m_onReady = std::move(onReady);
    FacebookMgrVeska::getInstance().initialize(&veska().getStage(), Config::get("FBAPIId").toString(), true,
                                               {}, Config::get("FB_PERMS").toString());
    logIn();
}

void VeskaReadyChain::resume()
{
    // Cleared before the step runs, because the step may fail again inside the call and note
    // itself anew. A second resume without a new failure does nothing.
    if (const Step step = std::exchange(m_failedStep, nullptr))
        (this->*step)();
}

void VeskaReadyChain::fail(Step step, std::string_view messageId)
{
    // Set before the event goes out, so that a listener may call resume straight from
    // START_FAILED.
    m_failedStep = step;
    veska().dispatchEvent(
        VeskaLoaderEvent(VeskaLoaderEvent::START_FAILED, ExtendedLocale::loadString(messageId).text));
}

// The page has the player's consent already, so this is the phones' connect without its pop-up.
void VeskaReadyChain::logIn()
{
    // The listeners and the limit come first, so that an answer sent from inside loginFBConnect is
    // not missed.
    watchLogin(true);
    veska().loginFBConnect(true);
}

// Removing needs a limit made by an earlier watch. It stays in m_loginLimit after it has stopped,
// so loadCurrencies can call this again on a retry, when nothing is being watched.
void VeskaReadyChain::watchLogin(bool watch)
{
    const auto follow = [watch](EventType type, const Listener& listener) {
        watch ? veska().addEventListener(type, listener) : veska().removeEventListener(type, listener);
    };
    follow(VeskaLoaderEvent::FB_CONNECT_COMPLETE, {this, &VeskaReadyChain::loadCurrencies});
    follow(VeskaLoaderEvent::FB_CONNECT_FAILED, {this, &VeskaReadyChain::onLoginFailed});
    follow(VeskaLoaderEvent::FB_CONNECT_CANCELED, {this, &VeskaReadyChain::onLoginFailed});
    if (watch)
        m_loginLimit = Timer::after(LOGIN_LIMIT_MILLIS, {this, &VeskaReadyChain::onLoginFailed});
    else
        m_loginLimit->stop();
}

void VeskaReadyChain::onLoginFailed()
{
    // A failure, a cancelled login and the end of the 30 seconds all arrive here. With the
    // listeners gone, a login that completes late no longer moves the chain on.
    watchLogin(false);
    fail(&VeskaReadyChain::logIn, "IDS_VESKA_START_ERROR_LOGIN");
}

void VeskaReadyChain::loadCurrencies()
{
    watchLogin(false);
    const auto currencies = veska().currencyMgr = make<CurrencyMgr>();
    currencies->addEventListener(VeskaLoaderEvent::CURRENCY_READY, {this, &VeskaReadyChain::loadShop});
    currencies->initialize(CurrencyUserDatas::fromConfig());
}

void VeskaReadyChain::loadShop()
{
    const auto shop = veska().shopMgr = make<VeskaShopMgr>();
    // Listens before initialize, which may send SHOP_READY inside the call. The event also comes
    // when the catalogue could not be read, so this step has no failure branch.
    shop->addEventListener(VeskaLoaderEvent::SHOP_READY, {this, &VeskaReadyChain::loadItems});
    shop->initialize();
}

void VeskaReadyChain::loadItems()
{
    const auto items = veska().itemsMgr = ref(&VeskaItemsMgr::getInstance());
    items->addEventListener(VeskaLoaderEvent::ITEMS_READY, {this, &VeskaReadyChain::loadWinAndUse});
    items->initialize();
}

void VeskaReadyChain::loadWinAndUse()
{
    VeskaProfile& profile = *veska().profile;
    profile.initStock();
    profile.addEventListener(VeskaLoaderEvent::WINANDUSE_READY, {this, &VeskaReadyChain::finish});
    profile.addEventListener(ErrorEvent::IO_ERROR, {this, &VeskaReadyChain::onWinAndUseFailed});
    profile.loadWinAndUseDescription();
}

// What kept the description away has most likely kept the catalogues away too.
void VeskaReadyChain::onWinAndUseFailed()
{
    fail(&VeskaReadyChain::loadCurrencies, "IDS_VESKA_START_ERROR_DATA");
}

void VeskaReadyChain::finish()
{
    if (HostPage* page = runtime().outside().find<HostPage>())
        page->connect(entryPoints());
    veska().refreshZots();
    veska().refreshCash();
    veska().updateXP();
    veska().updateDisplayedEnergy();
    // Taken out of the member first, so that it runs at most once for each start. It survives a
    // failed step, because nothing before this point clears it.
    if (const auto onReady = std::exchange(m_onReady, nullptr))
        onReady();
}

} // namespace glisk
