/*
 * Tests the helmet that a player puts on during a run by key or by button, and that turns bad
 * landings into good ones until a crash takes it. Each test sets the switch and the stock, starts
 * a run and lets a RunPlayer jump in a chosen style. The results are read from the run's score,
 * the stock, and the looks of the figure and its helmet.
 */
#include "app/BrowserTest.hpp"
#include "drive/RunPlayer.hpp"
#include "game/Gmgr.hpp"
#include "game/HelmetMode.hpp"
#include "game/lvld/Perso.hpp"
#include "game/lvld/PersoHelmet.hpp"
#include "runtime/events/InputEvents.hpp"
#include "runtime/input/Input.hpp"
#include "runtime/text/TextField.hpp"
#include "services/veska/slotmachine/SlotMachineModuleDatas.hpp"

#include <gmock/gmock.h>

namespace glisk {
namespace {

using Style = RunPlayer::Style;

class HelmetTest : public BrowserTest
{
protected:
    // The switch and the stock are set between the menu and the click on play, so that the run
    // starts with both in place.
    void beginRun(bool switchedOn, int helmets)
    {
        startToMenu();
        HelmetMode::switchedOn() = switchedOn;
        profile().updateStock(Value::map({{"helmet", Value::map({{"nb", helmets}})}}));
        // Else the daily spin would open over the run.
        profile().getSlotMachineDatas()->valid();
        click("btnPlay");
        run = as<Gmgr>(waitFor("_Gmgr"));
    }

    std::string countShown() const { return run->get<TextField>("activeHelmet_btn.text.text")->text(); }
    static void pressSpace() { runtime().input().keyDown(KeyboardEvent::SPACE, KeyboardEvent::SPACE); }
    // Both looks are checked, since the helmet must replace the bare head and not lie over it.
    static bool wearsHelmet() { return shown("mcPerso/helmet") && !shown("mcPerso/none"); }

    Ref<Gmgr> run;
};

TEST_F(HelmetTest, SwitchedOffItIsNeitherSeenNorHeard)
{
    beginRun(false, 1);
    pressSpace();
    EXPECT_FALSE(shown("activeHelmet_btn"));
    EXPECT_FALSE(shown("mcPerso/helmet"));
    EXPECT_EQ(profile().getStockItem("helmet").nb, 1);
}

TEST_F(HelmetTest, AHelmetMakesEveryLandingGoodUntilItTakesACrash)
{
    beginRun(true, 2);
    EXPECT_EQ(countShown(), "2");
    pressSpace();
    // The second press must not spend another helmet: the count goes from 2 to 1, not to 0.
    pressSpace();
    EXPECT_EQ(countShown(), "1");
    EXPECT_EQ(PersoHelmet::getInstance()->getStateName(), PersoHelmet::OPEN);

    // One 360 is worth 444, and one tailgrab 1404.
    RunPlayer(*app, Style::Stumble, 1).playJumps();
    // The score counts the trick twice: 888 after this jump, then 2808 more for the tailgrab, 3696
    // in all.
    EXPECT_EQ(run->score(), 2 * 444);
    EXPECT_TRUE(wearsHelmet());
    EXPECT_EQ(PersoHelmet::getInstance()->getStateName(), PersoHelmet::NORMAL);

    RunPlayer(*app, Style::Crash, 1).playJumps();
    EXPECT_EQ(run->score(), 2 * (444 + 1404));
    EXPECT_EQ(run->mcPerso->lookName(), "mcGoodrec");
    EXPECT_TRUE(shown("mcAnimLoseHelmet"));
    waitUntilGone("mcAnimLoseHelmet");
    EXPECT_FALSE(shown("mcPerso/helmet"));

    // One helmet is left in stock but none is worn, so the same crash now hurts: a new one is not
    // put on by itself.
    RunPlayer(*app, Style::Crash, 1).playJumps();
    EXPECT_EQ(run->mcPerso->lookName(), "mcOuch");
}

TEST_F(HelmetTest, AJumpWithNoTrickIsCreditedWithOneThatScoresNothing)
{
    beginRun(true, 1);
    RunPlayer(*app, Style::Idle).playToTakeOff();
    click("activeHelmet_btn/activeHelmet_btn");
    // The helmet goes on falling into place through a change of look.
    step(2);
    RunPlayer(*app).step();
    EXPECT_EQ(PersoHelmet::getInstance()->getStateName(), PersoHelmet::OPEN);
    // A helmet that started over with the new look would be back at its first frames.
    EXPECT_GT(PersoHelmet::getInstance()->getStateClip()->currentFrame(), 3);

    RunPlayer(*app, Style::Idle).playJumps();
    // The figure is announced with its 100 points, yet the score stays at zero.
    EXPECT_EQ(textOf("fig"), "360°\n100");
    EXPECT_EQ(run->score(), 0);
    EXPECT_TRUE(wearsHelmet());
}

TEST_F(HelmetTest, WithNoneInStockTheShopOpensOnThemAndTheRunWaits)
{
    beginRun(true, 0);
    pressSpace();
    const double speed = run->mcPerso->getSpeed();
    step(20);
    EXPECT_THAT(textOf("VeskaShopModuleInstance"), testing::HasSubstr("10 helmets"));
    // An unchanged speed after twenty steps shows that the run stands still behind the shop.
    EXPECT_EQ(run->mcPerso->getSpeed(), speed);
    EXPECT_FALSE(wearsHelmet());
}

TEST_F(HelmetTest, APurchaseShowsInTheCountAndAFinishedRunSpendsNone)
{
    beginRun(true, 0);
    profile().updateStock(Value::map({{"helmet", Value::map({{"nb", 5}})}}));
    // The count is checked after this event, which tells the run that the stock has changed.
    VeskaLoader::getInstance().dispatchEvent(VeskaLoaderEvent(VeskaLoaderEvent::SHOP_UPDATE));
    EXPECT_EQ(countShown(), "5");

    RunPlayer(*app, Style::Idle).playJumps(3);
    // The run must be over before the key is pressed, or the press would spend a helmet and leave
    // 4.
    ASSERT_EQ(run->mcPerso->curAction(), Perso::Action::Loose);
    pressSpace();
    EXPECT_EQ(profile().getStockItem("helmet").nb, 5);
}

} // namespace
} // namespace glisk
