/*
 * Loads symbol libraries from markup written inside the tests and watches the clips they create.
 * Most tests load a library, show the symbol "S" and advance it with step(), then compare frames,
 * children and text. Two native classes help: one sends its parent to another frame as soon as it
 * is placed, the other records its title and the hooks called on it. Faulty libraries go through a
 * helper that turns the thrown error into text.
 */
#include "runtime/core/Error.hpp"
#include "runtime/display/Child.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/input/Input.hpp"
#include "runtime/text/TextField.hpp"
#include "support/RuntimeTest.hpp"

#include <gmock/gmock.h>

namespace glisk {
namespace {

using testing::HasSubstr;

/// Sends its parent to the frame that its parameter names, as the preloader's components do.
class Jumper : public Sprite
{
protected:
    // The parameter's name is ignored, so whichever value is set last decides the frame.
    void setParameter(std::string_view, const Value& value) override { m_frame = value.toInt(); }
    // The jump happens while the parent is still placing its children. The cast is unchecked, so
    // this class may only be placed in a MovieClip.
    void onPlaced() override { static_cast<MovieClip*>(parent())->gotoAndStop(m_frame); }

private:
    int m_frame = 0;
};

class Card : public MovieClip
{
public:
    Child<TextField> title{this, "title"};
    std::string story;

protected:
    void construct() override
    {
        // The base has to construct first, because the next line reads the text of the title
        // child.
        MovieClip::construct();
        story = title->text();
    }
    // Hooks are appended to the title's text, so the story shows both which ones ran and in what
    // order.
    void onFrameCall(std::string_view hook) override { story += hook; }
};

class SymbolTest : public RuntimeTest
{
protected:
    void prepare() override
    {
        // The classes are registered by their full names, while much of the markup names them by
        // the last part alone, as in base="Card".
        runtime().classes().define<Jumper>("test.Jumper");
        runtime().classes().define<Card>("test.Card");
    }

    static std::string failureOf(const std::string& markup)
    {
        try {
            const auto scope = make<ClassScope>(ref(&runtime().classes()));
            scope->loadLibrary("<library>\n" + markup + "</library>", "bad.symbols");
            scope->create("S");
        } catch (const Error& failure) {
            return failure.what();
        }
        return "no failure";
    }
};

TEST_F(SymbolTest, ATimelinePlacesTweensLoopsAndStops)
{
    loadSymbols(R"(<symbol class="S" frames="5"><label name="end" frame="5"/><stop frame="5"/>
        <shape name="under" box="0 0 1 1" from="3" to="4"/>
        <group name="joint"><shape name="dot" box="0 0 1 1"><key frame="1" x="0" ease="in"/><key frame="5" x="16"/></shape></group>
        <shape name="listed" box="0 0 1 1"><keys frame="1 2 4" x="0 10 30" scale="1 2 4"/></shape>
      </symbol>)");
    const auto clip = show<MovieClip>("S");
    step();
    EXPECT_EQ(clip->currentFrame(), 1);
    // This reaches frame 3, half way between the keys at 1 and 5.
    step(2);
    // Easing in squares the progress: 0.5 becomes 0.25, and 0.25 of 16 is 4. A linear tween would
    // give 8.
    EXPECT_EQ(clip->get("joint.dot")->x(), 4);
    // Frame 3 is midway between the listed frames 2 and 4, so x is 20 and the scale is 3.
    EXPECT_EQ(clip->get("listed")->matrix(), (Matrix{3, 0, 0, 3, 20, 0}));
    // Although placed last, on frame 3, it lies at the bottom because the markup lists it first.
    EXPECT_EQ(clip->getChildAt(0)->name(), "under");
    step(10);
    EXPECT_EQ(clip->currentFrame(), clip->frameOfLabel("end"));
    EXPECT_EQ(clip->find("under"), nullptr);

    int runs = 0;
    clip->setFrameScript(5, [&runs] { ++runs; });
    clip->play();
    // Once the script is set, frame 5 no longer holds the clip. Steps 5 and 10 run the script on
    // it, and step 11 shows frame 1 again.
    step(11);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_THROW(clip->gotoAndStop("nowhere"), Error);
}

TEST_F(SymbolTest, ComponentsMaySendTheirParentOnAndSoRemoveThemselves)
{
    loadSymbols(R"(<symbol class="S" base="Card" frames="9"><group><text name="title">a</text></group>
        <clip class="Jumper" from="3" to="3"><param name="frame" value="6"/></clip>
        <clip class="Jumper" from="6" to="6"><param name="frame" value="9"/></clip>
        <call frame="3" hook="b"/><call frame="9" hook="c"/></symbol>)");
    const auto card = show<Card>("S");
    // One call sets off a chain: the component on frame 3 sends the clip to 6, and the one there
    // sends it to 9.
    card->gotoAndStop(3);
    EXPECT_EQ(card->currentFrame(), 9);
    // Only the group with the title is left, as both components were removed by their own jumps.
    EXPECT_EQ(card->numChildren(), 1);
    step(2);
    // "a" is the title, "b" the hook of frame 3, which still runs although the clip was sent on,
    // and "c" that of frame 9.
    EXPECT_EQ(card->story, "abc");
}

TEST_F(SymbolTest, AFaultyChildBehindAJumpDoesNotEndTheFrame)
{
    loadSymbols(R"(<symbol class="Faulty"><shape src="absent.svg"/></symbol>
      <symbol class="S" frames="9"><goto frame="2" to="9"/><stop frame="9"/><clip class="Faulty" from="9"/></symbol>)");
    const auto clip = show("S");
    // The jump on frame 2 brings in the child whose picture is absent. Stepping must go on, with
    // the error collected for takeErrors() instead.
    EXPECT_NO_THROW(step(4));
    EXPECT_NE(takeErrors().find("absent.svg"), std::string::npos);
}

TEST_F(SymbolTest, TemplatesExpandWithParametersSlotsAndRepeats)
{
    loadSymbols(R"(<template name="row" as="" top="0" wide="{top + 10}">
        <group name="{as}" y="{top}"><shape box="0 0 {(wide - 2) * 2} 5"/><slot/></group></template>
      <symbol class="S"><repeat var="i" from="0" to="2"><use template="row" as="row{i}" top="{i * 20}">
        <if test="{i}"><text name="t" width="1">no. {i}</text></if></use></repeat></symbol>)");
    const auto rows = show("S");
    // For i = 2 the top is 40 and wide defaults to 40 + 10 = 50, which makes the shape (50 - 2) *
    // 2 = 96 wide.
    EXPECT_EQ(rows->get("row2")->getBounds(*rows).y, 40);
    EXPECT_EQ(rows->get("row2")->width(), 96);
    EXPECT_EQ(rows->get<TextField>("row1.t")->text(), "no. 1");
    // The test "{i}" is 0 in the first row and counts as false, so no text is made there.
    EXPECT_EQ(rows->find("row0.t"), nullptr);
}

TEST_F(SymbolTest, ScopesKeepClassesApartAndALibraryReplacesNone)
{
    loadSymbols(R"(<symbol class="a.Base" base="Card"><text name="title">base</text></symbol>)");
    const auto scope = make<ClassScope>(ref(&runtime().classes()));
    // The library tries to define test.Card anew, but the native class must stay in force, as
    // isSymbol() shows further down.
    scope->loadLibrary(
        R"(<library><symbol class="test.Card"/><symbol class="a.Skin" base="a.Base"/></library>)", "x");

    const auto skin = scope->create<Card>("a::Skin");
    EXPECT_EQ(skin->story, "base");
    EXPECT_TRUE(scope->get("a.Base").isInstance(*skin));
    EXPECT_TRUE(scope->get("test.Card").isInstance(*skin));
    EXPECT_FALSE(scope->get("a.Skin").isInstance(*scope->create("a.Base")));
    EXPECT_FALSE(scope->get("test.Card").isSymbol());
    // The new symbol is known in the scope alone and not in the runtime's own classes.
    EXPECT_EQ(runtime().classes().find("a.Skin"), nullptr);
}

TEST_F(SymbolTest, AFaultyLibraryIsRefusedWithItsFileLineAndReason)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"(<symbol class="S"><clip></symbol>)", "line 2"},
        {R"(<symbol class="S"><clip x="left"/></symbol>)",
         R"(:2: <clip>: x="left" is not a usable number (in the symbol S))"},
        {R"(<symbol class="S"><shape src="../x.svg"/></symbol>)", "no asset"},
        {R"(<symbol class="S"><stop frame="2"/></symbol>)", "frame 2"},
        {R"(<symbol class="S" base="Card"/>)", R"(needs a child "title")"},
        {R"(<symbol class="S" base="S"/>)", "its own base"},
        {R"(<symbol class="S"><clip class="S"/></symbol>)", "holds itself"},
        {R"(<symbol class="S" frames="2"><goto frame="1" to="2"/><goto frame="2" to="1"/></symbol>)",
         "leads to another"},
        {R"(<template name="t"><use template="t"/></template><symbol class="S"><use template="t"/></symbol>)",
         "too deep"},
        {R"(<template name="t"/><symbol class="S"><use template="t" a="1"/></symbol>)",
         R"(no parameter "a")"},
    };
    // Besides its own reason, every message has to name the library file.
    for (const auto& [markup, reason] : cases)
        EXPECT_THAT(failureOf(markup), testing::AllOf(HasSubstr("bad.symbols"), HasSubstr(reason))) << markup;
}

TEST_F(SymbolTest, ASimpleButtonShowsOneLookAtATime)
{
    loadSymbols(
        R"(<symbol class="S" base="SimpleButton"><shape name="up" box="0 0 9 9"/><shape name="down" box="0 0 9 9"/></symbol>)");
    const auto button = show("S");
    pointAt(*button);
    EXPECT_TRUE(runtime().input().showsHandCursor());
    // The symbol has no look for hovering, so "up" stays visible while the pointer is merely over
    // the button.
    EXPECT_TRUE(button->get("up")->visible() && !button->get("down")->visible());
    runtime().input().pressPointer();
    EXPECT_TRUE(!button->get("up")->visible() && button->get("down")->visible());
}

} // namespace
} // namespace glisk
