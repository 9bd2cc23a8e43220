#pragma once

#include "app/AppTest.hpp"
#include "local/Accounts.hpp"
#include "local/StandIn.hpp"
#include "local/server/LocalGameServer.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/VeskaProfile.hpp"

namespace glisk {

/// Plays the browser edition inside the host page, against the real local server. The page's controls are
/// "pageShop", "pageGifts", "pageEarnMore", "pageCash" and "pageSound", and in its dialogs "pageAccept" and
/// "pageCancel".
class BrowserTest : public AppTest
{
protected:
    /// Frames enough for the loading screen and the intro, or for a transfer to reach its time limit.
    static constexpr int LONG_WAIT = 1000;

    BrowserTest() { options.device = DeviceKind::Browser; }

    /// Starts, or starts again, and waits for the main menu.
    void startToMenu(const std::function<void()>& beforeLaunch = {})
    {
        start(beforeLaunch);
        waitFor("btnPlay", LONG_WAIT);
    }

    /// `service` is "server", "page" or "facebook".
    static void misbehave(const std::string& service, const std::string& call, Conduct conduct)
    {
        runtime().state<Conducts>().set(service, call, conduct);
    }

    static VeskaProfile& profile() { return *VeskaLoader::getInstance().profile; }
    std::string uid() const { return runtime().state<Accounts>().signUp(options.player).uid; }
    /// What the server holds: `zots`, `cash`, `energy`, `xp`, `score`, `soundOn` and `stock`.
    Value holdings() const { return runtime().state<LocalGameServer>().holdings(uid()); }

    int bannerZots() { return Value(textOf("pageBanner/txtZots")).toInt(); }
    int bannerCash() { return Value(textOf("pageBanner/txtCash")).toInt(); }
    int bannerEnergy() { return std::stoi(textOf("pageBanner/txtEnergy")); }
    static bool isBannerLocked() { return !isReachable(*shown("pageShop")); }

    /// The banner, the profile and the server all have these balances.
    void expectBalances(int zots, int cash)
    {
        EXPECT_EQ(std::pair(bannerZots(), bannerCash()), std::pair(zots, cash)) << "on the banner";
        EXPECT_EQ(std::pair(profile().zots(), profile().cash()), std::pair(zots, cash)) << "in the profile";
        EXPECT_EQ(std::pair(holdings()["zots"].toInt(), holdings()["cash"].toInt()), std::pair(zots, cash))
            << "on the server";
    }
};

} // namespace glisk
