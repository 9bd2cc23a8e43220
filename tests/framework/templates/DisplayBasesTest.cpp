#include "framework/gui/GuiTest.hpp"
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
    void init() override { greetings += m_word; }

private:
    std::string m_word;
};

struct Receiver : MenuReceiver
{
    void onMenuLabel(std::string_view label) override { chosen += label; }
    std::string chosen;
};

TEST_F(DisplayBasesTest, OneFrameHandlerRunsEvenOffTheStage)
{
    const auto sprite = make<VornSprite>();
    const Listener second = noting("second");
    sprite->setOnEF({});
    sprite->setOnEF(noting("first"));
    step();
    sprite->setOnEF(second);
    sprite->setOnEF(second);
    step();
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
    greeter->setComponentInspectorSetting(false);
    EXPECT_EQ(greeter->greetings, "hihi");
}

TEST_F(DisplayBasesTest, LoadFrameLeavesItsCallbackOnlyOnAFrameItHadToGoTo)
{
    loadSymbols(R"(<symbol class="Clip" base="VornMovieClip" frames="9">
                     <label name="twice" frame="3"/><label name="twice" frame="9"/>
                   </symbol>)");
    const auto clip = show<VornMovieClip>("Clip");
    EXPECT_EQ(clip->mapLabels.at("twice"), 9);
    clip->loadFrame(1, [&] { note("here"); });
    clip->loadFrame("twice", [&] { note("there"); });
    clip->gotoAndStop(1);
    clip->gotoAndStop(9);
    EXPECT_EQ(takeJournal(), "here there there");
}

TEST_F(DisplayBasesTest, AMenuTakesInputOnlyWhileIdleAndReportsTheChoiceAfterClosing)
{
    loadSymbols(R"(<symbol class="Start" base="Menu" frames="9">
                     <call frame="1" hook="begin"/><call frame="4" hook="init"/><call frame="9" hook="end"/>
                   </symbol>)");
    const auto shared = std::make_shared<Receiver>();
    Menu::initialize(shared);
    Config::fields().quality = "LOW";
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
    menu->begin(own);
    menu->end();
    EXPECT_EQ(shared->chosen, "startGame");
    EXPECT_EQ(own->chosen, "startGame");
}

} // namespace

} // namespace glisk
