/*
 * Checks the moving parts of the slot machine: the start and stop of the reels, the pictures they
 * end on, and the lamps round the title. `deal` fixes the gains beforehand, so the winnings are
 * known. Some steps aim at a particular frame of the spin and depend on its timing.
 */
#include "app/SlotMachineTest.hpp"

#include "runtime/io/Json.hpp"
#include <cmath>

namespace glisk {
namespace {

TEST_F(SlotMachineTest, FiveReelsStartInTurnAndEachShowsItsGain)
{
    startToMenu([] { addFriends(5); });
    const std::vector<std::string> ids{"zots100", "zots1", "zots10", "zots3", "zots2"};
    deal(profile(), 7, json::encode(ids));
    VeskaLoader::getInstance().onUpdateLikes(true, true);
    openMachine();
    // The last child of the strip container is the picture looked at. Its y stays 0 until its reel
    // starts.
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
    // The reels have come to rest on their gains by the time the play is sent, so the pictures can
    // be compared from here.
    ASSERT_TRUE(app->stepUntil([&] { return (plays += takePlaysSent()) > 0; }, LONG_WAIT));
    SlotMachineGains gains(profile().getDescrWinAndUse());
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(pictureIn(SLOTS[i])->bitmapData()->samePixels(*gains.picture(ids[i]))) << SLOTS[i];
    // The delay is in milliseconds and a frame takes 40, so this stops five frames before the win
    // is due.
    step(SlotMachineModuleInterS::END_DELAY / 40 - 5);
    EXPECT_FALSE(shown(WIN));
    waitFor(WIN, 10);
    // The five gains add up to 100 + 1 + 10 + 3 + 2 = 116.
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
    // The first id is not a gain and the third is absent, so only the second of three slots opens.
    deal(profile(), 3, R"(["startNormal","zots10"])");
    openMachine();
    EXPECT_EQ(slots(), "xoxxx");
    EXPECT_EQ(spinToWin(), 10);
}

TEST_F(SlotMachineTest, TheLampsRunClockwiseRoundTheTitle)
{
    startToMenu();
    openMachine();
    const auto lamps = slotLamps::lampsOf(*as<Sprite>(shown("mcTitle")));
    const auto ring = slotLamps::sortHour(lamps);
    ASSERT_EQ(ring.size(), lamps.size());
    for (std::size_t i = 0; i < ring.size(); ++i) {
        // The remainder joins the last lamp to the first, so the closing gap is checked too.
        const auto &from = ring[i], &to = ring[(i + 1) % ring.size()];
        EXPECT_LT(std::hypot(to->x() - from->x(), to->y() - from->y()), 30) << i;
        // With y pointing down, a positive cross product means a clockwise step round the title's
        // origin.
        EXPECT_GT(from->x() * to->y() - from->y() * to->x(), 0) << i;
    }

    slotLamps::Chase chase({ring}, 3, 1);
    std::string firstLit;
    for (int frame = 0; frame < 9; ++frame, chase.advance()) {
        const auto lit = std::ranges::find(ring, slotLamps::BG_STATE_ON, &UIStateContener::getStateToString);
        // Notes the index of the first lit lamp before each advance. The light moves on every
        // second frame, and after lamp 3 the pattern has come round to lamp 0.
        firstLit += std::to_string(lit - ring.begin());
    }
    EXPECT_EQ(firstLit, "001122330");
}

} // namespace
} // namespace glisk
