#include "app/BrowserTest.hpp"
#include "runtime/io/Json.hpp"
#include "services/veska/VeskaGameRemotingMgr.hpp"
#include "services/veska/slotmachine/SlotMachineModuleDatas.hpp"
#include "services/veska/slotmachine/SlotMachineModuleInterS.hpp"

#include <algorithm>
#include <cmath>

namespace glisk {
namespace {

constexpr const char* MACHINE = "SlotMachineModuleInstance";
constexpr const char* WIN = "SlotMachineWinPopUpInstance";
constexpr const char* SLOTS[] = {"slot0", "slot1", "slot2", "slotlikes", "slotfriends"};
constexpr std::int64_t DAY = 86'400'000;
constexpr int STARTING_ZOTS = 150;
constexpr int STARTING_CASH = 10;

class SlotMachineTest : public BrowserTest
{
protected:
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

TEST_F(SlotMachineTest, PaysOnceADayAndOpensOneMoreReelTheNextDay)
{
    startToMenu();
    openMachine();
    EXPECT_EQ(slots(), "oxxxx");
    EXPECT_TRUE(shown("slotTomorrow") && shown("slotDayAfterTomorrow"));
    EXPECT_FALSE(isRunMoving());
    EXPECT_TRUE(isBannerLocked());
    int zots = STARTING_ZOTS + drawnZots();
    EXPECT_EQ(spinToWin(), zots - STARTING_ZOTS);
    collect();
    EXPECT_EQ(takePlaysSent(), 1);
    expectBalances(zots, STARTING_CASH);
    EXPECT_FALSE(opensAgain());

    startToMenu();
    expectBalances(zots, STARTING_CASH);
    EXPECT_FALSE(opensAgain());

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
    VeskaLoader::getInstance().onUpdateLikes(true, false);
    EXPECT_EQ(slots(), "oxxxx");
    VeskaLoader::getInstance().onUpdateLikes(true, true);
    EXPECT_EQ(slots(), "oxxox");

    likeBothPages();
    startToMenu([] { addFriends(5); });
    openMachine();
    EXPECT_EQ(slots(), "oxxoo");
    const int won = drawnZots();
    EXPECT_EQ(spinToWin(), won);
    expectBalances(STARTING_ZOTS + won, STARTING_CASH);
}

TEST_F(SlotMachineTest, NothingDisturbsASpin)
{
    startToMenu();
    openMachine();
    const int won = drawnZots();
    click("btnSpin");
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
        ASSERT_TRUE(opensAgain());
    }
}

TEST_F(SlotMachineTest, APlayThatWasMadeElsewhereIsRefusedForGood)
{
    startToMenu();
    openMachine();
    VeskaLoader::getInstance().getRemotingGameMgr().call("ValidSlotMachine", Value::map());
    click("btnSpin");
    const int onServer = holdings()["zots"].toInt();

    waitFor("mcNotCounted", LONG_WAIT);
    expectBackInTheRun();
    EXPECT_EQ(profile().zots(), STARTING_ZOTS);
    EXPECT_EQ(holdings()["zots"].toInt(), onServer);
    EXPECT_FALSE(opensAgain());
}

TEST_F(SlotMachineTest, SpinWithNoOpenSlotClosesIt)
{
    startToMenu();
    deal(profile(), 0, R"(["zots1","zots1","zots1","zots1","zots1"])");
    openMachine();
    EXPECT_EQ(slots(), "xxxxx");
    click("btnSpin");
    expectBackInTheRun();
    EXPECT_EQ(takePlaysSent(), 0);
    expectBalances(STARTING_ZOTS, STARTING_CASH);
}

TEST_F(SlotMachineTest, FiveReelsStartInTurnAndEachShowsItsGain)
{
    startToMenu([] { addFriends(5); });
    const std::vector<std::string> ids{"zots100", "zots1", "zots10", "zots3", "zots2"};
    deal(profile(), 7, json::encode(ids));
    VeskaLoader::getInstance().onUpdateLikes(true, true);
    openMachine();
    const auto pictureIn = [](const char* name) {
        return as<Bitmap>(slot(name)->reel()->container_slot->children().back());
    };

    click("btnSpin");
    step(4);
    EXPECT_GT(pictureIn("slot0")->y(), 0);
    EXPECT_EQ(pictureIn("slot1")->y(), 0);
    step(8);
    EXPECT_GT(pictureIn("slot1")->y(), 0);
    EXPECT_EQ(pictureIn("slot2")->y(), 0);

    int plays = 0;
    ASSERT_TRUE(app->stepUntil([&] { return (plays += takePlaysSent()) > 0; }, LONG_WAIT));
    const SlotMachineGains gains(profile().getDescrWinAndUse());
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(pictureIn(SLOTS[i])->bitmapData()->samePixels(*gains.picture(ids[i]))) << SLOTS[i];
    step(SlotMachineModuleInterS::END_DELAY / 40 - 5);
    EXPECT_FALSE(shown(WIN));
    waitFor(WIN, 10);
    EXPECT_EQ(profile().zots(), STARTING_ZOTS + 116);
}

TEST_F(SlotMachineTest, AReelStopsOnTheLastGainThoughItsStripWrapsAWholeStepPastIt)
{
    constexpr int FRAMES_TO_SLOW_DOWN = 163;
    startToMenu();
    deal(profile(), 1, R"(["zots100"])");
    openMachine();
    click("btnSpin");
    step(FRAMES_TO_SLOW_DOWN);

    // From here the lower strip comes to lie exactly on the window's edge, and wraps one step later.
    auto strips = slot("slot0")->reel()->container_slot->children();
    ASSERT_EQ(strips.size(), 2U);
    std::ranges::sort(strips, {}, &DisplayObject::y);
    strips[0]->setY(-strips[0]->height());
    strips[1]->setY(0);

    waitFor(WIN);
    EXPECT_EQ(profile().zots(), STARTING_ZOTS + 100);
}

TEST_F(SlotMachineTest, ASlotWhoseGainIsUnknownOrMissingStaysLocked)
{
    startToMenu();
    deal(profile(), 3, R"(["startNormal","zots10"])");
    openMachine();
    EXPECT_EQ(slots(), "xoxxx");
    EXPECT_EQ(spinToWin(), 10);
}

TEST_F(SlotMachineTest, UnreadableGainsMakeItUnavailableOnEveryDevice)
{
    for (const DeviceKind device : {DeviceKind::Android, DeviceKind::Browser}) {
        options.device = device;
        startToMenu();
        auto& current = VeskaLoader::getInstance().profile;
        if (!current)
            current = make<VeskaProfile>();
        for (const Value& bad : {Value(), Value(""), Value("[\"zots1\""), Value("null"), Value("{}"),
                                 Value("[]"), Value(7), Value::map()}) {
            deal(*current, 3, bad);
            EXPECT_FALSE(current->getSlotMachineDatas()->isAvailable()) << bad.toString();
        }
        EXPECT_FALSE(opensAgain());
    }
}

TEST_F(SlotMachineTest, TheLampsRunClockwiseRoundTheTitle)
{
    startToMenu();
    openMachine();
    const auto lamps = slotLamps::lampsOf(*as<Sprite>(shown("mcTitle")));
    const auto ring = slotLamps::sortHour(lamps);
    ASSERT_EQ(ring.size(), lamps.size());
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const auto &from = ring[i], &to = ring[(i + 1) % ring.size()];
        EXPECT_LT(std::hypot(to->x() - from->x(), to->y() - from->y()), 30) << i;
        EXPECT_GT(from->x() * to->y() - from->y() * to->x(), 0) << i;
    }

    slotLamps::Chase chase({ring}, 3, 1);
    std::string firstLit;
    for (int frame = 0; frame < 9; ++frame, chase.advance()) {
        const auto lit = std::ranges::find(ring, slotLamps::BG_STATE_ON, &UIStateContener::getStateToString);
        firstLit += std::to_string(lit - ring.begin());
    }
    EXPECT_EQ(firstLit, "001122330");
}

} // namespace
} // namespace glisk
