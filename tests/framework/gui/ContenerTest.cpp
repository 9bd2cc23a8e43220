/*
 * Tests containers that switch between named looks, and what they let go of when they leave the
 * stage or are destroyed. Symbols are defined as text, shown, then taken off or torn down while
 * the test keeps references to inspect what remains. Frame callbacks write to the journal, so a
 * callback that outlives its owner would show up there. Calling destroy() twice is part of several
 * tests, because a repeated teardown must do nothing.
 */
#include "framework/gui/GuiTest.hpp"
#include "framework/gui/UIButton.hpp"
#include "framework/gui/UIInteractiveState.hpp"
#include "framework/gui/UISimpleStateContener.hpp"
#include "framework/templates/SpriteBidon.hpp"

namespace glisk {

namespace {

using ContenerTest = GuiTest;

class Switcher : public UIStateContener
{
public:
    // Asking for the state that is already shown returns false and must not raise this count.
    int changes = 0;

protected:
    void onChangeState() override { ++changes; }
};

TEST_F(ContenerTest, LeavingTheStageStopsItButOnlyTheFullTeardownReleasesItsStates)
{
    runtime().classes().define<Switcher>("Switcher");
    loadSymbols(R"(<symbol class="Screen" base="Switcher">
                     <shape box="0 0 9 9"/><look name="b" frames="9"/><look name="a"/>
                   </symbol>)");
    const auto screen = show<Switcher>("Screen");
    EXPECT_TRUE(screen->setState("b"));
    EXPECT_FALSE(screen->setState("b"));
    EXPECT_EQ(screen->changes, 1);

    screen->setOnEnterFrame([&] { note("tick"); });
    step(2);
    // A null callback ends the calls, so this step leaves no entry. The step after the removal
    // leaves none either, which makes two ticks and one tock in all.
    screen->setOnEnterFrame(nullptr);
    step();
    screen->setOnEnterFrame([&] { note("tock"); });
    step();
    screen->removeFromParent();
    step();
    EXPECT_EQ(takeJournal(), "tick tick tock");
    EXPECT_FALSE(screen->getStateClip()->isPlaying());

    // Until here the look was stopped but still present. After the teardown no state can be set
    // any more.
    screen->destroy();
    screen->destroy();
    EXPECT_EQ(screen->numChildren(), 0);
    EXPECT_FALSE(screen->setState("a"));
}

TEST_F(ContenerTest, ASimpleContainerOutlivesTheStageAndFreesItselfWhenDestroyed)
{
    loadSymbols(R"(<symbol class="Lamp" base="UISimpleStateContener"><look name="on" frames="9"/></symbol>)");
    const auto lamp = show<UISimpleStateContener>("Lamp");
    lamp->removeFromParent();
    // Unlike the container above, this one keeps its look playing off the stage, and its destroy()
    // also takes it off its parent.
    EXPECT_TRUE(lamp->getStateClip()->isPlaying());
    stage().addChild(lamp);
    lamp->destroy();
    lamp->destroy();
    EXPECT_EQ(lamp->parent(), nullptr);
    EXPECT_EQ(lamp->view(), nullptr);
}

TEST_F(ContenerTest, AnInteractiveLookTakesItsWholeSubtreeApart)
{
    loadSymbols(R"(<symbol class="View" base="UIInteractiveState">
                     <clip name="anim" frames="9"/>
                     <look name="row" base="UIContener"><use template="roundButton" as="btn"/></look>
                   </symbol>)");
    const auto view = show<UIInteractiveState>("View");
    const auto row = view->get<UIContener>("row");
    // Both inner parts are held here so that they can be checked after the view has dropped them.
    const auto button = row->get<UIButton>("btn");
    EXPECT_FALSE(view->get<MovieClip>("anim")->isPlaying());
    view->setContener(row.get());
    row->setOnEnterFrame([&] { note("tick"); });

    view->destroy();
    view->destroy();
    // The row's callback would run in this step if the teardown had reached the view alone.
    step();
    EXPECT_EQ(takeJournal(), "");
    EXPECT_EQ(button->stateMgr().length(), 0);
    EXPECT_EQ(view->contener(), nullptr);
    EXPECT_EQ(view->find("row"), nullptr);
    EXPECT_EQ(stage().numChildren(), 0);
}

TEST_F(ContenerTest, APlaceholderKeepsItsSizeAndOnlyInDebugItsDrawing)
{
    loadSymbols(R"(<symbol class="Spot" base="SpriteBidon"><shape box="0 0 30.9 20"/></symbol>)");
    for (const bool debug : {false, true}) {
        // The flag has to be set before the placeholder is made. Its size, 30.9 cut to 30, is the
        // same both times, but without the flag the drawing is gone.
        SpriteBidon::debug() = debug;
        const auto spot = show<SpriteBidon>("Spot");
        EXPECT_EQ(spot->initWidth(), 30);
        EXPECT_EQ(spot->numChildren(), debug ? 1 : 0);
    }
}

} // namespace

} // namespace glisk
