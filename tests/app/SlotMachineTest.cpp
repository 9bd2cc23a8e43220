/*
 * Plays the daily slot machine against the server and checks which reels open, what a spin pays
 * and when another one is allowed. slots() gives one letter for each reel, o for open and x for
 * locked. The amount to be won is known before the spin, so tests read drawnZots() first and
 * compare it with the balances afterwards. A play settled by the server uses up the day, while one
 * that failed on the way can be repeated.
 */
#include "app/SlotMachineTest.hpp"

#include "services/veska/VeskaGameRemotingMgr.hpp"
#include "services/veska/slotmachine/SlotMachineForecast.hpp"

#include <gmock/gmock.h>

namespace glisk {
namespace {

TEST_F(SlotMachineTest, PaysOnceADayAndOpensOneMoreReelTheNextDay)
{
    startToMenu();
    openMachine();
    EXPECT_EQ(slots(), "oxxxx");
    EXPECT_TRUE(shown("slotTomorrow") && shown("slotDayAfterTomorrow"));
    EXPECT_FALSE(isRunMoving());
    EXPECT_TRUE(isBannerLocked());
    // Read before the spin, as the prize is settled by then and the reels merely show it.
    int zots = STARTING_ZOTS + drawnZots();
    EXPECT_EQ(spinToWin(), zots - STARTING_ZOTS);
    collect();
    EXPECT_EQ(takePlaysSent(), 1);
    expectBalances(zots, STARTING_CASH);
    EXPECT_FALSE(opensAgain());

    // Neither the spin nor the winnings may come back with a new login on the same day.
    startToMenu();
    expectAllAsOnTheServer();
    expectBalances(zots, STARTING_CASH);
    EXPECT_FALSE(opensAgain());

    // Moves the clock on by a day, which opens the second reel and removes its "tomorrow" sign.
    epochMillis += DAY;
    startToMenu();
    openMachine();
    EXPECT_EQ(slots(), "ooxxx");
    EXPECT_TRUE(!shown("slotTomorrow") && shown("slotDayAfterTomorrow"));
    zots += spinToWin();
    collect();
    EXPECT_EQ(takePlaysSent(), 1);
    expectBalances(zots, STARTING_CASH);
}

TEST_F(SlotMachineTest, BothLikesAndFiveFriendsUnlockTheirReels)
{
    startToMenu([] { addFriends(4); });
    openMachine();
    // One like is not enough. Both together open the fourth reel while the machine is already on
    // screen.
    VeskaLoader::getInstance().onUpdateLikes(true, false);
    EXPECT_EQ(slots(), "oxxxx");
    VeskaLoader::getInstance().onUpdateLikes(true, true);
    EXPECT_EQ(slots(), "oxxox");

    // This time the likes and the fifth friend are known from the start, so both reels are open at
    // once.
    likeBothPages();
    startToMenu([] { addFriends(5); });
    openMachine();
    EXPECT_EQ(slots(), "oxxoo");
    const int won = drawnZots();
    EXPECT_EQ(spinToWin(), won);
    expectBalances(STARTING_ZOTS + won, STARTING_CASH);
}

// What it says decides whether its art is made ahead with the menus and the run.
TEST_F(SlotMachineTest, ItsArtIsWantedAheadUnlessASectionCoversTheGameOrItHasBeenPlayed)
{
    startToMenu();
    SlotMachineForecast& forecast = runtime().state<SlotMachineForecast>();
    EXPECT_TRUE(forecast.isWanted());
    std::vector<bool> said;
    // Notes the answer at each change, so the lists below also prove that no needless change was
    // announced.
    forecast.onChange([&] { said.push_back(forecast.isWanted()); });

    click("pageShop");
    waitFor("VeskaShopModuleInstance/btnClose");
    EXPECT_THAT(said, testing::ElementsAre(false));
    click("VeskaShopModuleInstance/btnClose");
    waitUntilGone("VeskaShopModuleInstance");
    veska().openGame();
    EXPECT_THAT(said, testing::ElementsAre(false, true));

    openMachine();
    spinToWin();
    collect();
    EXPECT_THAT(said, testing::ElementsAre(false, true, false));
    EXPECT_FALSE(forecast.isWanted());
}

TEST_F(SlotMachineTest, NothingDisturbsASpin)
{
    startToMenu();
    openMachine();
    const int won = drawnZots();
    click("btnSpin");
    // The likes would open the fourth reel, but slots() must still read "oxxxx" while the spin
    // lasts.
    likeBothPages();
    VeskaLoader::getInstance().onUpdateLikes(true, true);
    VeskaLoader::getInstance().openGame();
    runtime().setActive(false);
    step(5);
    runtime().setActive(true);
    step(5);

    EXPECT_EQ(slots(), "oxxxx");
    EXPECT_FALSE(isReachable(*shown("btnSpin")));
    EXPECT_FALSE(isRunMoving());
    waitFor(WIN, LONG_WAIT);
    collect();
    expectBalances(STARTING_ZOTS + won, STARTING_CASH);
}

TEST_F(SlotMachineTest, ClosingItKeepsTheSpinForTheNextRun)
{
    startToMenu();
    openMachine();
    click("SlotMachineModuleInstance/btnClose");
    expectBackInTheRun();
    EXPECT_TRUE(opensAgain());
}

TEST_F(SlotMachineTest, APlayThatFailsCreditsNothingAndCanBeTriedAgain)
{
    startToMenu();
    openMachine();
    for (const Conduct conduct : {Conduct::Refuse, Conduct::Fail, Conduct::Silent}) {
        SCOPED_TRACE(int(conduct));
        tell("server", "ValidSlotMachine", conduct);
        click("btnSpin");
        waitFor("mcNotCounted", LONG_WAIT);
        expectBackInTheRun();
        expectBalances(STARTING_ZOTS, STARTING_CASH);
        // Besides checking that the spin was kept, this opens the machine for the next round of
        // the loop, which clicks btnSpin straight away.
        ASSERT_TRUE(opensAgain());
    }
}

TEST_F(SlotMachineTest, APlayThatWasMadeElsewhereIsRefusedForGood)
{
    startToMenu();
    openMachine();
    // Uses up the day's play directly at the server, as another device would, while the machine
    // here still offers its spin.
    VeskaLoader::getInstance().getRemotingGameMgr().call("ValidSlotMachine", Value::map());
    click("btnSpin");
    const int onServer = holdings()["zots"].toInt();

    waitFor("mcNotCounted", LONG_WAIT);
    expectBackInTheRun();
    EXPECT_EQ(profile().zots(), STARTING_ZOTS);
    // The server has paid the earlier play and must not pay again. Unlike after a failed call, the
    // spin is gone.
    EXPECT_EQ(holdings()["zots"].toInt(), onServer);
    EXPECT_FALSE(opensAgain());
}

TEST_F(SlotMachineTest, SpinWithNoOpenSlotClosesIt)
{
    startToMenu();
    // Gains are dealt for five reels, but with a count of 0 and no likes or friends none of them
    // opens.
    deal(profile(), 0, R"(["zots1","zots1","zots1","zots1","zots1"])");
    openMachine();
    EXPECT_EQ(slots(), "xxxxx");
    click("btnSpin");
    expectBackInTheRun();
    EXPECT_EQ(takePlaysSent(), 0);
    expectBalances(STARTING_ZOTS, STARTING_CASH);
}

TEST_F(SlotMachineTest, UnreadableGainsMakeItUnavailableOnEveryDevice)
{
    for (const DeviceKind device : {DeviceKind::Android, DeviceKind::Browser}) {
        options.device = device;
        startToMenu();
        // A reference, so a profile made here becomes the one that the services use.
        auto& current = VeskaLoader::getInstance().profile;
        if (!current)
            current = make<VeskaProfile>();
        // Covers a missing value, an empty and a cut-off text, valid JSON that holds no gains, and
        // values that are not text. The count of 3 would open reels if the gains could be read.
        for (const Value& bad : {Value(), Value(""), Value("[\"zots1\""), Value("null"), Value("{}"),
                                 Value("[]"), Value(7), Value::map()}) {
            deal(*current, 3, bad);
            EXPECT_FALSE(current->getSlotMachineDatas()->isAvailable()) << bad.toString();
        }
        EXPECT_FALSE(opensAgain());
    }
}

} // namespace
} // namespace glisk
