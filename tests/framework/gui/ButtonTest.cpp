/*
 * Tests the buttons by driving a simulated pointer over them and reading back the look they show
 * and the journal of what happened. Each button is built from a small symbol text, put on the
 * stage and given a listener that notes its clicks. The journal is emptied whenever it is read, so
 * each check covers just the actions since the last one. Covered are missing looks, disabling, hit
 * areas, selection, and destruction in the middle of a click.
 */
#include "framework/gui/AUIButtonSoundStateMgr.hpp"
#include "framework/gui/GuiTest.hpp"
#include "framework/gui/UIButtonMobile.hpp"
#include "framework/gui/UIButtonSelected.hpp"
#include "framework/system/Config.hpp"
#include "runtime/input/Input.hpp"

namespace glisk {

namespace {

class ButtonTest : public GuiTest
{
protected:
    template <class T = UIButton>
    Ref<T> place(std::string_view base = "UIButton",
                 std::string_view looks = R"(<use template="buttonLooks"/>)")
    {
        // The number of children on the stage gives both the name and the place. The button counts
        // itself once shown, so Button0 stands at x 200 and Button1 at 400, clear of each other
        // and of the point used by pointAway.
        const std::string name = fmt::format("Button{}", stage().numChildren());
        loadSymbols(fmt::format(R"(<symbol class="{}" base="{}">{}</symbol>)", name, base, looks));
        auto button = show<T>(name);
        button->setPosition({200.0 * stage().numChildren(), 100});
        button->addEventListener(MouseEvent::CLICK, noting("click"));
        return button;
    }

    static Input& input() { return runtime().input(); }
    static void pointAway() { input().movePointer({700, 400}); }
};

TEST_F(ButtonTest, LooksAndSoundsFollowThePointer)
{
    // The class has to be chosen before the button is made, since the button already has its sound
    // manager when place() returns.
    AUIButtonSoundStateMgr::setCurrentClass<AUIButtonSoundStateMgr>();
    const auto button = place();
    button->sndMgr->askOver = [&] { note("tick"); };
    button->sndMgr->askDown = [&] { note("tock"); };
    button->addOnChangeListener({nullptr, [&] { note(button->view()->name()); }});

    pointAt(*button);
    EXPECT_TRUE(input().showsHandCursor());
    input().pressPointer();
    step();
    input().releasePointer();
    step();
    // The sound is asked for before the look changes, and the look returns to "over" before the
    // click is sent.
    EXPECT_EQ(takeJournal(), "tick over tock down over click");

    input().pressPointer();
    // The pointer leaves while pressed, so the release outside gives the look "up" and no click.
    pointAway();
    input().releasePointer();
    EXPECT_EQ(takeJournal(), "tock down up");
}

TEST_F(ButtonTest, MissingLooksAreSkipped)
{
    const auto bare = place("UIButton", R"(<look name="up"><shape box="0 0 50 50"/></look>)");
    const auto look = bare->view();
    // With nothing but an "up" look the button still clicks, and once disabled it stops doing so
    // although its look cannot change.
    click(*bare);
    bare->askDisable();
    click(*bare);
    EXPECT_EQ(bare->view(), look);
    EXPECT_EQ(takeJournal(), "click");

    const auto noOver = place("UIButton", R"(<look name="up"><shape box="0 0 50 50"/></look>
                                             <look name="down"><shape box="0 0 50 50"/></look>)");
    // After the release the button wants "over". As that look is missing it must fall back to "up"
    // and not stay on "down".
    click(*noOver);
    EXPECT_EQ(noOver->view()->name(), "up");
}

TEST_F(ButtonTest, StaysDisabledThroughLeavingTheStage)
{
    const auto button = place();
    button->askDisable();
    // Leaving the stage and coming back must not enable the button again.
    button->removeFromParent();
    stage().addChild(button);
    click(*button);
    EXPECT_EQ(button->view()->name(), "disable");
    EXPECT_EQ(takeJournal(), "");

    // The pointer still rests on the button after the click. It has to move off first, or enabling
    // could not be expected to show "up".
    pointAway();
    button->askEnable();
    EXPECT_EQ(button->view()->name(), "up");
    click(*button);
    EXPECT_EQ(button->view()->name(), "over");
    EXPECT_EQ(takeJournal(), "click");
}

TEST_F(ButtonTest, OnlyItsHitAreaAnswers)
{
    const auto button = place("UIButton", R"(<clip name="hit"><shape box="60 0 20 20"/></clip>
                                             <look name="up"><shape box="0 0 50 50"/></look>)");
    // The look spans x 0 to 50 and the hit clip 60 to 80, so clicking the visible part must do
    // nothing.
    click(*button->view());
    EXPECT_EQ(takeJournal(), "");
    click(*button->hit);
    EXPECT_EQ(takeJournal(), "click");
}

TEST_F(ButtonTest, StillClicksAfterItsInputWasSwitchedOffAndOn)
{
    const auto button = place("UIButton", R"(<look name="up"><shape box="0 0 50 50"/></look>
                                             <look name="over"><shape box="0 0 50 50"/></look>
                                             <look name="down"><shape box="0 0 50 50"/></look>)");
    button->setEnabled(false);
    // This click falls while input is off and must leave no trace; the journal ends with just the
    // second one.
    click(*button);
    button->setEnabled(true);
    click(*button);
    EXPECT_EQ(takeJournal(), "click");
}

TEST_F(ButtonTest, CanBeDestroyedInItsOwnClickAndAgain)
{
    AUIButtonSoundStateMgr::setCurrentClass<AUIButtonSoundStateMgr>();
    const auto button = place();
    stage().setFocus(button);
    // The reference held by the test keeps the object alive while its own click tears it down. The
    // calls after that repeat the teardown and must neither fail nor bring a look back.
    button->addEventListener(MouseEvent::CLICK, {nullptr, [&] { button->destroy(); }});
    click(*button);
    EXPECT_EQ(stage().focus(), nullptr);
    EXPECT_EQ(button->numChildren(), 0);
    button->removeFromParent();
    button->destroy();
    button->askDisable();
    button->askEnable();
    EXPECT_EQ(button->view(), nullptr);
}

TEST_F(ButtonTest, ASelectedButtonIgnoresThePointerUntilUnselected)
{
    const auto tab = place<UIButtonSelected>("UIButtonSelected");
    EXPECT_TRUE(tab->switchSelect());
    click(*tab);
    EXPECT_EQ(tab->view()->name(), "selected");
    EXPECT_EQ(takeJournal(), "");

    // Without an event the button cannot tell where the pointer is and goes to "up", although the
    // pointer still rests on it. Given an event whose position lies inside, it goes to "over".
    tab->unselect();
    EXPECT_EQ(tab->view()->name(), "up");
    tab->select();
    const MouseEvent resting(MouseEvent::CLICK, tab->globalBounds().center());
    tab->unselect(&resting);
    EXPECT_EQ(tab->view()->name(), "over");
    click(*tab);
    EXPECT_EQ(takeJournal(), "click");

    // Being disabled outranks the selection, so unselecting must not bring back a usable look.
    tab->askDisable();
    tab->unselect();
    EXPECT_EQ(tab->view()->name(), "disable");
}

TEST_F(ButtonTest, AMobileButtonHidesWhereConfigured)
{
    EXPECT_TRUE(place("UIButtonMobile")->visible());
    Config::set("android", true);
    const auto button = place("UIButtonMobile");
    EXPECT_FALSE(button->visible());
    // Where the setting is on, the button refuses to be shown, even when asked directly. The one
    // above was made before the setting and is visible.
    button->setVisible(true);
    EXPECT_FALSE(button->visible());
}

} // namespace

} // namespace glisk
