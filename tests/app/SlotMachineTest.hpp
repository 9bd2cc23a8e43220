#pragma once

#include "app/BrowserTest.hpp"
#include "services/veska/slotmachine/SlotMachineModuleDatas.hpp"
#include "services/veska/slotmachine/SlotMachineModuleInterS.hpp"

#include <algorithm>

namespace glisk {

/// Steps through the daily spin.
class SlotMachineTest : public BrowserTest
{
protected:
    static constexpr const char* MACHINE = "SlotMachineModuleInstance";
    static constexpr const char* WIN = "SlotMachineWinPopUpInstance";
    static constexpr const char* SLOTS[] = {"slot0", "slot1", "slot2", "slotlikes", "slotfriends"};
    static constexpr std::int64_t DAY = 86'400'000;
    static constexpr int STARTING_ZOTS = 150;
    static constexpr int STARTING_CASH = 10;

    void openMachine()
    {
        click("btnPlay");
        waitFor("btnSpin");
    }

    /// Spins, and answers the zots that the win pop-up announces.
    int spinToWin()
    {
        click("btnSpin");
        waitFor("SlotMachineWinPopUpInstance/txtZots", LONG_WAIT);
        const std::string total = textOf("SlotMachineWinPopUpInstance/txtZots");
        EXPECT_TRUE(total.ends_with(" ZOTS")) << total;
        return std::stoi(total);
    }

    void collect()
    {
        click("SlotMachineWinPopUpInstance/btnClose");
        expectBackInTheRun();
    }

    void expectBackInTheRun()
    {
        waitUntilGone(MACHINE, LONG_WAIT);
        EXPECT_TRUE(isRunMoving());
        EXPECT_FALSE(isBannerLocked());
    }

    /// Whether the next run begins with the machine.
    bool opensAgain()
    {
        if (shown("_Gmgr"))
            click("btnBack");
        click("btnPlay", LONG_WAIT);
        waitFor("_Gmgr");
        step(20);
        return shown(MACHINE) != nullptr;
    }

    /// A letter for each slot: "o" when it is open, "x" when it is locked.
    static std::string slots()
    {
        std::string looks;
        for (const char* name : SLOTS)
            looks += slot(name)->reel() ? 'o' : 'x';
        return looks;
    }

    static Ref<SlotMachineModuleSlotStates> slot(const char* name)
    {
        return as<SlotMachineModuleSlotStates>(shown(name));
    }

    /// The sum of the gains that the server drew for the open slots. A gain's id is "zots" and its value.
    static int drawnZots()
    {
        int total = 0;
        for (int i = 0; i < 5; ++i) {
            if (slot(SLOTS[i])->reel())
                total += std::stoi(profile().getSlotMachineDatas()->getSlotValues().at(i).substr(4));
        }
        return total;
    }

    /// Rebuilds the profile as if the server had answered with that spin.
    static void deal(VeskaProfile& into, int days, const Value& slotValues)
    {
        const Value spin =
            Value::map({{"status", 0}, {"consecutive_days", days}, {"slot_values", slotValues}});
        into.initialize(Value::map({{"zots", STARTING_ZOTS},
                                    {"cash", STARTING_CASH},
                                    {"slotMachine", spin},
                                    {"profile", Value::map({{"profile", "<player/>"}})}}),
                        VeskaLoader::getInstance().settings().scoreClass);
    }

    static void addFriends(int count)
    {
        for (int i = 0; i < count; ++i)
            runtime().state<Accounts>().signUp("Friend " + std::to_string(i));
    }

    void likeBothPages()
    {
        for (const char* page : {LocalGameServer::GAME_PAGE_ID, LocalGameServer::MAKER_PAGE_ID})
            runtime().state<Accounts>().setLikes(uid(), page, true);
    }

    static int takePlaysSent()
    {
        return int(std::ranges::count_if(
            takeCalls(), [](const auto& call) { return call.starts_with("server.ValidSlotMachine"); }));
    }
};

} // namespace glisk
