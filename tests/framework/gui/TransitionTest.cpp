/*
 * Checks when a timed transition starts, moves through its frames and ends. The fixture builds a
 * symbol with a given number of frames and notes its start and end events in a journal; a test
 * then steps the clock and reads the journal, which empties it. At the default frame rate one step
 * is 40 ms, since five frames are expected to last 200 ms.
 */
#include "framework/gui/GuiTest.hpp"
#include "framework/gui/UITransitionState.hpp"
#include "framework/system/Config.hpp"
#include "runtime/time/Tween.hpp"

namespace glisk {

namespace {

class TransitionTest : public GuiTest
{
protected:
    Ref<UITransitionState> transitionOf(int frames)
    {
        const std::string name = fmt::format("Transition{}", frames);
        loadSymbols(
            fmt::format(R"(<symbol class="{}" base="UITransitionState" frames="{}"/>)", name, frames));
        auto transition = show<UITransitionState>(name);
        transition->addEventListener(UITransitionStateEvent::START, noting("start"));
        transition->addEventListener(UITransitionStateEvent::END, noting("end"));
        return transition;
    }
};

TEST_F(TransitionTest, EndsOnItsLastFrameOnceItsTimeHasPassed)
{
    const auto transition = transitionOf(5);
    step(3);
    EXPECT_EQ(transition->currentFrame(), 1);
    transition->start();
    EXPECT_EQ(transition->duration(), 200);
    // Five steps bring the clock to exactly 200 ms, which is not yet past the duration, so the end
    // comes with the sixth.
    step(5);
    EXPECT_EQ(takeJournal(), "start");
    step();
    EXPECT_EQ(takeJournal(), "end");
    step(10);
    EXPECT_EQ(takeJournal(), "");
    EXPECT_EQ(transition->currentFrame(), 5);
}

TEST_F(TransitionTest, ASingleFrameEndsInsideStartUnlessConfiguredOtherwise)
{
    const auto transition = transitionOf(1);
    transition->start();
    EXPECT_EQ(takeJournal(), "start end");

    Config::fields().transitionDeprecated = true;
    transition->start();
    step();
    EXPECT_EQ(takeJournal(), "start");
    step();
    EXPECT_EQ(takeJournal(), "end");
}

TEST_F(TransitionTest, AfterAStallItDropsFramesOnlyWhenConfiguredTo)
{
    stage().setFrameRate(24);
    const auto transition = transitionOf(12);
    transition->start();
    clock.advance(220);
    step();
    EXPECT_EQ(transition->currentFrame(), 2);
    Config::fields().skipFrames = true;
    // About 300 ms have gone by at this step, a little over seven periods of 1000 / 24 = 41.7 ms,
    // hence frame 7. Without the setting, the step before moved on by a single frame.
    step();
    EXPECT_EQ(transition->currentFrame(), 7);
}

TEST_F(TransitionTest, DrivesItsTweenAndWaitsForIt)
{
    const auto transition = transitionOf(5);
    const auto tween = make<Tween>(0.8, Ease::Linear, 0.1);
    tween->to(*transition, Property::X, 80);
    transition->start(tween);
    EXPECT_EQ(transition->duration(), 900);
    // Ten steps are 400 ms; less the delay of 100 ms, 300 of 800 ms have run, so x is 80 * 3 / 8 =
    // 30.
    step(10);
    EXPECT_NEAR(transition->x(), 30, 1e-6);
    step(13);
    EXPECT_EQ(takeJournal(), "start end");
    EXPECT_EQ(transition->x(), 80);

    const auto unmeasured = make<Tween>(std::nullopt);
    // A tween without a duration takes that of the transition, 5 frames or 0.2 s.
    transition->start(unmeasured);
    EXPECT_EQ(unmeasured->duration(), 0.2);
}

TEST_F(TransitionTest, StartingAgainRestartsTheClockWithoutDoublingTheSteps)
{
    const auto transition = transitionOf(5);
    transition->start();
    step();
    transition->start();
    step();
    EXPECT_EQ(transition->currentFrame(), 3);
    // This is the sixth step since the first start, which would have ended it, but only the fifth
    // since the second.
    step(4);
    EXPECT_EQ(takeJournal(), "start start");
    step(10);
    EXPECT_EQ(takeJournal(), "end");
}

TEST_F(TransitionTest, OneAbandonedInTheFrameItWouldEndSendsNothing)
{
    const auto first = transitionOf(2);
    const auto second = transitionOf(2);
    first->addEventListener(UITransitionStateEvent::END, {second.get(), &UITransitionState::destroy});
    first->start();
    second->start();
    step(10);
    EXPECT_EQ(takeJournal(), "start start end");

    first->start();
    step(2);
    // Two frames last 80 ms, so the next step is the one that would end it; destroying it from
    // that step's progress event must keep the end from being sent.
    first->addEventListener(UITransitionStateEvent::PROGRESS, {first.get(), &UITransitionState::destroy});
    step(10);
    EXPECT_EQ(takeJournal(), "start");
}

} // namespace

} // namespace glisk
