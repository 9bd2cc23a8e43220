/*
 * Runs the frame rate counter on a hand-driven clock and reads its text fields, colours and panel.
 * The fixture shows one counter per test, and tick sets the exact length of each frame, so the
 * expected rates can be worked out by hand. Other tests go through the buttons, the typed rate,
 * the pointer or the shared dispatcher, and the last one checks the debug panel.
 */
#include "framework/tools/FpsCounter.hpp"

#include "framework/FrameworkClasses.hpp"
#include "framework/event/FPSCounterEvent.hpp"
#include "framework/gui/GUIDispatcher.hpp"
#include "framework/system/Config.hpp"
#include "framework/tools/DebugPanel.hpp"
#include "runtime/input/Input.hpp"
#include "support/RuntimeTest.hpp"

namespace glisk {
namespace {

class FpsCounterTest : public RuntimeTest
{
protected:
    void prepare() override
    {
        defineFrameworkClasses(runtime().classes());
        counter = show<FpsCounter>("net.tarvik.tools.FpsCounterInstance");
    }

    // The clock moves before the step, so the frame about to run measures exactly this many
    // milliseconds.
    void tick(int frames, int millis)
    {
        for (int i = 0; i < frames; ++i) {
            clock.advance(millis);
            runtime().step();
        }
    }

    Ref<FpsCounter> counter;
};

TEST_F(FpsCounterTest, RemovesItselfWhenTheSettingIsOff)
{
    // The setting has to change before the second counter is shown; that one then leaves the stage
    // without having measured a rate.
    Config::fields().fps = false;
    const auto unwanted = show<FpsCounter>("net.tarvik.tools.FpsCounterInstance");
    step(2);
    EXPECT_EQ(unwanted->parent(), nullptr);
    EXPECT_EQ(unwanted->fps, 0);
}

TEST_F(FpsCounterTest, AveragesAndExtremesLeaveOutTheFirstFrameTime)
{
    tick(1, 5000);
    tick(19, 25);
    EXPECT_EQ(counter->fpsATxt->text(), "idle");
    // The 5000 ms are dropped, so this 21st tick brings the twentieth frame time: 19 x 25 + 30 =
    // 505 ms, and 20000 / 505 = 39.6. The extremes are 1000 / 30 = 33.33 and 1000 / 25 = 40.
    tick(1, 30);
    EXPECT_EQ(counter->fpsATxt->text(), "39.6");
    EXPECT_EQ(counter->warningTxt->text(), "33.33");
    EXPECT_EQ(counter->maxTxt->text(), "40");
    tick(79, 25);
    EXPECT_EQ(counter->fpsBTxt->text(), "idle");
    // The longer average needs 100 frame times, reached on tick 101: 99 x 25 + 30 = 2505 ms, which
    // gives 39.92.
    tick(1, 25);
    EXPECT_EQ(counter->fpsBTxt->text(), "39.92");

    click(*counter->reset_btn);
    tick(2, 20);
    // 1000 / 20 = 50; without the reset the lowest rate would still read 33.33.
    EXPECT_EQ(counter->warningTxt->text(), "50");
    EXPECT_EQ(counter->fpsATxt->text(), "idle");
}

TEST_F(FpsCounterTest, AFrameTimeOfZeroLeavesTheRatesAsTheyWere)
{
    // Shortens the window so that an average appears within three ticks instead of 21. The
    // zero-length frames that follow would otherwise mean a division by zero.
    counter->setAverageA(0.5);
    tick(3, 25);
    tick(3, 0);
    for (const auto& field : {counter->fpsTxt.get(), counter->fpsATxt.get(), counter->maxTxt.get()})
        EXPECT_EQ(field->text(), "40") << field->name();
}

TEST_F(FpsCounterTest, AWarningTurnsTheNextTwoTicksRed)
{
    step(2);
    GUIDispatcher::getInstance().dispatchEvent(FPSCounterEvent(FPSCounterEvent::WARNING));
    for (const std::uint32_t color : {0xFF0000, 0xFF0000, 0x00FF00}) {
        step();
        EXPECT_EQ(counter->fpsTxt->textFormat().color, color);
    }
}

TEST_F(FpsCounterTest, TheFrameRateCannotBeSetToZeroOrToANonNumber)
{
    click(*counter->inc_btn);
    // Input that is not a positive number keeps the 26 reached by the click, and 1.9 is cut down
    // to 1. Below that, the decrease button has no effect.
    for (const auto& [typed, rate] : {std::pair{"0", 26}, {"fast", 26}, {"", 26}, {"-3", 26}, {"1.9", 1}}) {
        counter->curFpsTxt->setText(typed);
        counter->curFpsTxt->dispatchEvent(Event(Event::CHANGE));
        EXPECT_EQ(stage().frameRate(), rate) << typed;
    }
    click(*counter->dec_btn);
    EXPECT_EQ(stage().frameRate(), 1);
}

TEST_F(FpsCounterTest, ThePanelStaysAfterEveryOtherVisit)
{
    EXPECT_FALSE(counter->mcBg->visible());
    // State carries over between rounds: the first visit pins the panel, the second releases it
    // and the third pins it again.
    for (const bool stays : {true, false, true}) {
        pointAt(*counter->fpsTxt);
        step();
        EXPECT_TRUE(counter->mcBg->visible());
        runtime().input().movePointer({700, 400});
        step();
        EXPECT_EQ(counter->mcBg->visible(), stays);
    }
}

TEST_F(FpsCounterTest, TheDebugPanelReportsEachSecond)
{
    const auto panel = show<DebugPanel>(DebugPanel::SYMBOL);
    tick(1, 240);
    // 240 + 19 x 40 = 1000 ms closes the first second with 20 frames. The next 25 frames fill
    // another second, and the longest time starts afresh with it.
    tick(19, 40);
    EXPECT_EQ(panel->txtRate->text(), "20 / 25");
    EXPECT_EQ(panel->txtLongest->text(), "240 ms");
    tick(25, 40);
    EXPECT_EQ(panel->txtLongest->text(), "40 ms");
}

} // namespace
} // namespace glisk
