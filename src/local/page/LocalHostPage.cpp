/*
 * Acts as the web page around the game, in both directions. Calls from the game arrive in call(),
 * which records them and offers them in turn to the banner, the sections and the dialogs until one
 * knows the function. Clicks on the banner and changes of the window's focus go the other way,
 * through the entry points that connect() supplies; until then they do not reach the game. The
 * state shared by these paths is the sound, the open section and the number of open dialogs, which
 * together decide when the game gets the focus back.
 */
#include "local/page/LocalHostPage.hpp"

#include "local/Accounts.hpp"
#include "local/page/PageBanner.hpp"
#include "local/page/PageParameters.hpp"
#include "local/server/LocalGameServer.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/display/Stage.hpp"

#include <algorithm>

namespace glisk {
namespace {

bool isOneOf(std::string_view function, std::initializer_list<std::string_view> names)
{
    return std::ranges::find(names, function) != names.end();
}

} // namespace

void LocalHostPage::construct()
{
    StandIn::construct();
    const Value parameters = pageParameters(storedSoundOn());
    for (const auto& [name, text] : parameters.entries()) {
        // A parameter that is already set wins over the page's own value.
        if (!runtime().settings().launchParameters.has(name))
            runtime().setLaunchParameter(name, text.toString());
    }

    m_banner = make<PageBanner>();
    runtime().overlay().addChild(m_banner);
    // Read after the merge above, so a value given at the start overrides the stored setting. A
    // text other than "true" means off.
    setSound(runtime().settings().launchParameters["soundOn"] == "true");

    // Takes a pointer to a member of GameEntryPoints, so the function is looked up in m_game at
    // the time of the click. The buttons can thus be linked before the game connects.
    const auto link = [this](const char* button, Action GameEntryPoints::*entry) {
        const auto onClick = [this, entry] {
            if (m_game)
                (*m_game.*entry)();
        };
        m_banner->onClick(button, {this, onClick});
    };
    link("pageShop", &GameEntryPoints::openShop);
    link("pageGifts", &GameEntryPoints::openGifts);
    link("pageEarnMore", &GameEntryPoints::openEarnMore);
    link("pageCash", &GameEntryPoints::openCash);
    m_banner->onClick("pageSound", {this, &LocalHostPage::toggleSound});
    runtime().application().addEventListener(Event::DEACTIVATE, {this, &LocalHostPage::onFocusLost});
    runtime().application().addEventListener(Event::ACTIVATE, {this, &LocalHostPage::giveFocusBack});
}

std::string LocalHostPage::uid() const
{
    return runtime().state<Accounts>().signUp(m_player).uid;
}

bool LocalHostPage::storedSoundOn() const
{
    try {
        // An Error from the server must not stop the page from being constructed, so the sound
        // then counts as on.
        return runtime().state<LocalGameServer>().holdings(uid())["soundOn"].toBool();
    } catch (const Error& error) {
        Log::warning("The page cannot read the player's settings: {}", error.what());
        return true;
    }
}

Value LocalHostPage::call(const std::string& function, const Value::List& args)
{
    // Kept for ask(), which consults it when this call opens a dialog.
    m_conduct = receive(function, args);
    if (m_conduct == Conduct::Silent)
        return {};
    // These two are questions: the game gets true only under Answer, and an empty value when the
    // page stays silent.
    if (isOneOf(function, {"hasOfferSupersonicAvailable", "hasOfferTokenAdsAvailable"}))
        return m_conduct == Conduct::Answer;
    // The order matters little to the result but stops at the first match, so a function handled
    // by the banner does not reach the sections or the dialogs.
    const bool known = isOneOf(function, {"flashLog", "onVeskaReady"}) || updateBanner(function, args) ||
                       followSections(function) || openDialogFor(function, args);
    if (!known)
        Log::warning("The page has no function \"{}\"", function);
    return {};
}

bool LocalHostPage::updateBanner(const std::string& function, const Value& args)
{
    // The arguments are positional, so each function below reads its own meaning from the same
    // index.
    const auto number = [&args](std::size_t index) { return args.item(index).toInt(); };
    if (function == "setVorn")
        m_banner->showZots(number(0));
    else if (function == "setCash")
        m_banner->showCash(number(0));
    else if (function == "setEnergy")
        m_banner->showEnergy(number(0), number(1), number(2));
    else if (function == "setXp")
        m_banner->showXp(number(0), number(1), number(2), number(3));
    else if (function == "lockBanner")
        m_banner->setLocked(args.item(0).toBool());
    else if (function == "setSoundGameToBanner")
        setSound(args.item(0).toBool());
    else
        return false;
    return true;
}

bool LocalHostPage::followSections(const std::string& function)
{
    const auto closeSection = [this] {
        // Checked when the posted action runs, not when it is posted: a section that reported its
        // closing in between is left alone.
        if (m_game && m_sectionOpen)
            m_game->openGame();
    };
    if (isOneOf(function,
                {"onShopModuleOpen", "onGiftsModuleOpen", "onEarnMoreModuleOpen", "onCashModuleOpen"}))
        m_sectionOpen = true;
    else if (isOneOf(function, {"onShopModuleClose", "onGiftsModuleClose", "onEarnMoreClose", "onCashClose"}))
        m_sectionOpen = false;
    else if (isOneOf(function, {"closeShop", "closeGifts", "closeEarnMore", "closeCash"}))
        runtime().post(guarded(this, closeSection));
    else
        return false;
    return true;
}

void LocalHostPage::onFocusLost()
{
    if (m_game)
        m_game->closeGame();
}

// The focus would close an open section, which a player who only looked at another window does not expect.
void LocalHostPage::giveFocusBack()
{
    // Dialogs count too: with two open, answering one leaves 1 and the game stays without focus
    // until the other is answered.
    if (m_game && !m_sectionOpen && m_openDialogs == 0)
        m_game->openGame();
}

// Keeps the field, the banner and the launch parameter in step. It does not tell the game, so a
// change that came from the game is not echoed back; toggleSound() adds that step for the player's
// click.
void LocalHostPage::setSound(bool on)
{
    // Needs m_banner, so construct() makes the banner before its first call.
    m_soundOn = on;
    m_banner->showSound(on);
    // The game reads this one late, when its main clip starts.
    runtime().setLaunchParameter("soundOn", on ? "true" : "false");
}

void LocalHostPage::toggleSound()
{
    setSound(!m_soundOn);
    if (m_game)
        m_game->setSoundGameByBanner(m_soundOn);
}

} // namespace glisk
