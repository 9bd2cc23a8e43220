/*
 * Drives the loading bar and the loading screen around it by steps, direct calls and events sent
 * through the GUIDispatcher. The bar either walks frame by frame in full animation or jumps to the
 * progress it is told, and sends CLOSE when it is done. The screen feeds the bar, waits for both
 * the loaded game and the ready signal, then starts the game and removes itself.
 */
#include "framework/FrameworkClasses.hpp"
#include "framework/gui/GUIDispatcher.hpp"
#include "framework/gui/events/UIContentEvent.hpp"
#include "framework/loader/GraphicLoaderStatesInterS.hpp"
#include "framework/loader/ViralGUILoader.hpp"
#include "runtime/events/ProgressEvent.hpp"
#include "support/RuntimeTest.hpp"

namespace glisk {
namespace {

class LoadingScreenTest : public RuntimeTest
{
protected:
    void prepare() override { defineFrameworkClasses(runtime().classes()); }

    /// A bar of 100 frames without transitions.
    void launchBar(bool fullAnim)
    {
        // The animation has one frame for each percent, so frame and text can be checked side by
        // side.
        loadSymbols(R"(<symbol class="Bar" base="GraphicLoaderStates">
            <look name="interS" base="GraphicLoaderStatesInterS">
              <clip name="mcAnim" frames="100"/><text name="txtPercent" width="60" height="20"/>
            </look></symbol>)");
        bar = show<GraphicLoaderStates>("Bar");
        bar->addEventListener(UIContentEvent::CLOSE, {nullptr, [this] { ++closes; }});
        bar->launch(fullAnim);
    }

    std::string reading() const
    {
        // Gives the frame and the text as one string, such as "42 42%", so that a single
        // comparison shows whether they agree.
        const auto look = bar->view<GraphicLoaderStatesInterS>();
        return std::to_string(look->mcAnim->currentFrame()) + " " + look->txtPercent->text();
    }

    static void tell(EventType type, Value datas = {})
    {
        GUIDispatcher::getInstance().dispatchEvent(ViralGUILoaderEvent(type, std::move(datas)));
    }

    Ref<GraphicLoaderStates> bar;
    int closes = 0;
};

TEST_F(LoadingScreenTest, InFullAnimationTheBarWalksToItsEndBeforeItCloses)
{
    launchBar(true);
    EXPECT_EQ(reading(), "1 0%");
    step(3);
    // The text has moved on to 1% with frame 1, but the bar waits there until it may go on.
    EXPECT_EQ(reading(), "1 1%");

    // The ready signal lets the bar go the whole way although the progress is only 0.3. At one
    // frame a step, 99 steps lead from 1 to 100.
    bar->setNextReady();
    bar->setProgress(0.3);
    step(99);
    EXPECT_EQ(reading(), "100 100%");
    EXPECT_EQ(closes, 0);
    // The bar closes one step after it reached the end, and a repeated signal must not close it
    // again.
    step();
    bar->setNextReady();
    EXPECT_EQ(closes, 1);
}

TEST_F(LoadingScreenTest, InDirectModeTheBarJumpsBothWaysAndClosesAtOnce)
{
    launchBar(false);
    // The bar follows a fall from 42 to 30 as readily as a rise. Progress 0 reads 0% but still
    // shows frame 1, as there is no frame 0.
    for (const auto& [progress, expected] : {std::pair{0.0, "1 0%"}, {0.42, "42 42%"}, {0.3, "30 30%"}}) {
        bar->setProgress(progress);
        step();
        EXPECT_EQ(reading(), expected);
    }
    // No step follows: in this mode the bar closes inside the call.
    bar->setNextReady();
    EXPECT_EQ(closes, 1);
}

TEST_F(LoadingScreenTest, TheGameStartsOnceAfterBothSignalsInEitherOrder)
{
    for (const bool readyFirst : {false, true}) {
        int starts = 0;
        const auto game = make<EventDispatcher>();
        game->addEventListener("startGame", {nullptr, [&] { ++starts; }});
        const auto screen = show<ViralGUILoader>(ViralGUILoader::SYMBOL);
        screen->initialize(800, 500);
        // Loading is reported as complete beforehand, so that the two signals alone hold the start
        // back.
        screen->loadingProgress(ProgressEvent(ProgressEvent::PROGRESS, 1, 1));

        // The order is turned round on the second pass. The check before each signal shows that
        // the first one, even with 50 steps after it, starts nothing.
        for (const bool ready : {readyFirst, !readyFirst}) {
            EXPECT_EQ(starts, 0);
            ready ? tell(ViralGUILoaderEvent::GAME_READY_TO_LAUNCH) : screen->gameLoaded(game);
            step(50);
        }
        EXPECT_EQ(starts, 1);
        EXPECT_EQ(stage().numChildren(), 0);
    }
}

TEST_F(LoadingScreenTest, ProgressWithATotalOfZeroIsIgnored)
{
    const auto screen = show<ViralGUILoader>(ViralGUILoader::SYMBOL);
    screen->loadingProgress(ProgressEvent(ProgressEvent::PROGRESS, 1, 4));
    // Dividing by a total of 0 would give infinity for 1 / 0 and NaN for 0 / 0. Both reports,
    // direct and through the dispatcher, must leave the 0.25 standing.
    screen->loadingProgress(ProgressEvent(ProgressEvent::PROGRESS, 1, 0));
    tell(ViralGUILoaderEvent::PROGRESS, Value::map({{"loaded", 0}, {"total", 0}}));
    EXPECT_EQ(screen->loadingBar->getProgress(), 0.25);
    tell(ViralGUILoaderEvent::PROGRESS, Value::map({{"loaded", 1}, {"total", 9}}));
    EXPECT_EQ(screen->loadingBar->getProgress(), 1);
}

TEST_F(LoadingScreenTest, BarsFrameTheGameAreaOnceTheScreenIsOnTheStage)
{
    const auto screen = runtime().classes().create<ViralGUILoader>(ViralGUILoader::SYMBOL);
    screen->initialize(600, 500);
    stage().addChild(screen);
    ASSERT_EQ(stage().numChildren(), 3);
    // A game 600 wide on a stage of 800 leaves 200, so each side gets a bar of 100 and the right
    // one starts at 700.
    EXPECT_EQ(stage().getChildAt(1)->globalBounds(), (Rect{0, 0, 100, 500}));
    EXPECT_EQ(stage().getChildAt(2)->globalBounds(), (Rect{700, 0, 100, 500}));
}

TEST_F(LoadingScreenTest, ShowStartsTheGameBehindTheScreen)
{
    const auto game = make<Sprite>();
    // The game reports that it is ready before the function has returned it, so the signal comes
    // ahead of the game itself.
    const auto screen = ViralGUILoader::show([&] {
        stage().addChild(game);
        tell(ViralGUILoaderEvent::GAME_READY_TO_LAUNCH);
        return game;
    });
    step();
    // The game is placed below the screen and stays covered until the screen goes.
    EXPECT_EQ(stage().children(), (std::vector<Ref<DisplayObject>>{game, screen}));
    step(50);
    EXPECT_EQ(stage().children(), std::vector<Ref<DisplayObject>>{game});
}

} // namespace
} // namespace glisk
