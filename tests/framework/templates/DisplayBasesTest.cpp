/*
 * Tests the base classes for sprites, placed components, movie clips and menus, mostly by building
 * small symbols from markup and stepping through their frames. The menu tests follow a choice from
 * goLabel() through the closing frames to a receiver, which looks up the name and runs the
 * operation. Handlers and operations leave text behind, so that the tests can tell how often and
 * in what order they ran.
 */
#include "framework/gui/GuiTest.hpp"
#include "framework/shell/AMain.hpp"
#include "framework/shell/Menu.hpp"
#include "framework/system/Config.hpp"
#include "framework/templates/VornComponent.hpp"

namespace glisk {

namespace {

using DisplayBasesTest = GuiTest;

class Greeter : public VornComponent
{
public:
    std::string greetings;

protected:
    void setParameter(std::string_view, const Value& value) override { m_word = value.toString(); }
    // Appends instead of assigning, so that a second call shows up as a repeated word.
    void init() override { greetings += m_word; }

private:
    std::string m_word;
};

struct Receiver : MenuReceiver
{
    bool runMenuOperation(std::string_view name) override
    {
        static constexpr std::array<Operation<Receiver>, 1> OPERATIONS{{
            {"startGame", [](Receiver& receiver) { receiver.chosen += "startGame"; }},
        }};
        // The result tells the caller whether the name was found in the table.
        return runFrom(OPERATIONS, *this, name);
    }

    std::string chosen;
};

class Game : public AMain
{
public:
    void startGame() override { chosen += "startGame "; }
    void exitGame(std::string_view state) override { chosen += fmt::format("exitGame({}) ", state); }

    std::string chosen;
};

// The timeline drives the menu by calling its hooks: it opens on frame 1, is ready from frame 4
// and is over on frame 9.
constexpr std::string_view MENU_SYMBOL = R"(<symbol class="Start" base="Menu" frames="9">
    <call frame="1" hook="begin"/><call frame="4" hook="init"/><call frame="9" hook="end"/>
    </symbol>)";

TEST_F(DisplayBasesTest, OneFrameHandlerRunsEvenOffTheStage)
{
    const auto sprite = make<VornSprite>();
    const Listener second = noting("second");
    sprite->setOnEF({});
    sprite->setOnEF(noting("first"));
    step();
    sprite->setOnEF(second);
    // Setting the same listener again must not make it run twice in a frame.
    sprite->setOnEF(second);
    step();
    // Clearing stops the calls, but onEF() still returns the last listener.
    sprite->setOnEF({});
    step();
    EXPECT_EQ(takeJournal(), "first second");
    EXPECT_EQ(sprite->onEF(), second);
}

TEST_F(DisplayBasesTest, APlacedComponentStartsWithItsParameters)
{
    runtime().classes().define<Greeter>("Greeter");
    loadSymbols(R"(<symbol class="Host">
                     <clip name="greeter" class="Greeter"><param name="word" value="hi"/></clip>
                   </symbol>)");
    const auto greeter = show("Host")->get<Greeter>("greeter");
    step();
    greeter->setComponentInspectorSetting(true);
    EXPECT_EQ(greeter->greetings, "hi");
    // Turning the setting off runs init() once more with the word already stored; turning it on
    // does not.
    greeter->setComponentInspectorSetting(false);
    EXPECT_EQ(greeter->greetings, "hihi");
}

TEST_F(DisplayBasesTest, LoadFrameLeavesItsCallbackOnlyOnAFrameItHadToGoTo)
{
    loadSymbols(R"(<symbol class="Clip" base="VornMovieClip" frames="9">
                     <label name="twice" frame="3"/><label name="twice" frame="9"/>
                   </symbol>)");
    const auto clip = show<VornMovieClip>("Clip");
    // When two frames share a label, the later one wins.
    EXPECT_EQ(clip->mapLabels.at("twice"), 9);
    // The clip is already on frame 1, so the callback runs at once and is not left there: going
    // back to frame 1 below is silent, while frame 9 calls again.
    clip->loadFrame(1, [&] { note("here"); });
    clip->loadFrame("twice", [&] { note("there"); });
    clip->gotoAndStop(1);
    clip->gotoAndStop(9);
    EXPECT_EQ(takeJournal(), "here there there");
}

TEST_F(DisplayBasesTest, AMenuTakesInputOnlyWhileIdleAndReportsTheChoiceAfterClosing)
{
    loadSymbols(MENU_SYMBOL);
    const auto shared = std::make_shared<Receiver>();
    Menu::initialize(shared);
    Config::fields().quality = "LOW";
    // The menu sets Low while it opens or closes and High while it is idle, so finding Medium at
    // the end shows that the stage got its own quality back.
    stage().setQuality(StageQuality::Medium);
    const auto menu = show<Menu>("Start");
    const auto state = [&] { return std::pair(menu->mouseChildren(), stage().quality()); };

    step();
    EXPECT_EQ(state(), std::pair(false, StageQuality::Low));
    step(10);
    EXPECT_EQ(state(), std::pair(true, StageQuality::High));
    menu->goLabel("startGame");
    EXPECT_EQ(state(), std::pair(false, StageQuality::Low));
    step(10);
    EXPECT_EQ(state(), std::pair(false, StageQuality::Medium));

    const auto own = std::make_shared<Receiver>();
    // A receiver passed to begin() comes before the shared one, and the last choice is still held:
    // end() reports it to "own" and not to "shared" a second time.
    menu->begin(own);
    menu->end();
    EXPECT_EQ(shared->chosen, "startGame");
    EXPECT_EQ(own->chosen, "startGame");
}

TEST_F(DisplayBasesTest, TheGameRunsTheOperationThatAMenuNamesAndIgnoresALabelThatNamesNone)
{
    loadSymbols(MENU_SYMBOL);
    // No call to Menu::initialize() is needed here: making the game is enough for it to receive
    // the menu's choices.
    const auto game = make<Game>();
    const auto menu = show<Menu>("Start");
    // The unknown name stands in the middle to show that the menu still works after it. The menu
    // passes no state, hence the empty brackets after exitGame.
    for (const std::string_view label : {"startGame", "noSuchOperation", "exitGame"}) {
        menu->gotoAndPlay(1);
        step(10);
        menu->goLabel(label);
        step(10);
    }
    EXPECT_EQ(game->chosen, "startGame exitGame() ");
    EXPECT_THAT(takeErrors(),
                testing::HasSubstr("chose \"noSuchOperation\", which its receiver does not offer"));
}

} // namespace

} // namespace glisk
