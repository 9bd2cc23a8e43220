#pragma once

#include "app/AppTest.hpp"
#include "local/Accounts.hpp"
#include "local/server/LocalGameServer.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/VeskaProfile.hpp"
#include "services/veska/slotmachine/SlotMachineModuleDatas.hpp"

namespace glisk {

/// Plays the browser edition inside the host page, against the real local server. The page's controls are
/// "pageShop", "pageGifts", "pageEarnMore", "pageCash" and "pageSound", and in its dialogs "pageAccept" and
/// "pageCancel".
class BrowserTest : public AppTest
{
protected:
    BrowserTest() { options.device = DeviceKind::Browser; }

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

    /// Starts a run, on a day whose spin is used up.
    void beginRun()
    {
        profile().getSlotMachineDatas()->valid();
        click("btnPlay");
        waitFor("_Gmgr");
    }

    /// Clicks whatever closes the topmost screen until the main menu can be used.
    void clickThroughToMenu()
    {
        const auto canUse = [](const char* name) { return shown(name) && isReachable(*shown(name)); };
        for (int turn = 0; turn < 100 && !canUse("btnPlay"); ++turn) {
            for (const char* control : {"pageCancel", "btnClose", "exit_btn"}) {
                if (canUse(control))
                    click(control);
            }
            step(10);
        }
        ASSERT_TRUE(canUse("btnPlay"));
        EXPECT_FALSE(isBannerLocked());
    }

    /// Right after a start: the game shows what the server holds, down to the energy and every item.
    void expectAllAsOnTheServer()
    {
        const Value server = holdings();
        expectBalances(server["zots"].toInt(), server["cash"].toInt());
        EXPECT_EQ(bannerEnergy(), static_cast<int>(server["energy"].toNumber())) << "the energy";
        for (const auto& [item, count] : server["stock"].entries())
            EXPECT_EQ(profile().getStockItem(item).nb, count.toInt()) << item;
    }
};

} // namespace glisk
