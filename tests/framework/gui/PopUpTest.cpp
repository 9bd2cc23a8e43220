/*
 * Tests the layer that shows pop-ups one after another, with top ones stacked above the queue.
 * Pop-ups are added through one helper that notes their events, so the journal shows the order
 * across several pop-ups and the layer itself. A Dialog opens and closes over several frames, so
 * its tests step the runtime; a Plain one has no transitions and finishes inside the call. The
 * tests cover closing, destroying and removing at each stage: queued, opening, shown and closing.
 */
#include "framework/gui/GuiTest.hpp"
#include "framework/gui/PopUpContentInterS.hpp"
#include "framework/gui/PopUpMgrNx.hpp"
#include "framework/gui/UITransitionState.hpp"
#include "framework/gui/events/ModuleEvent.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/input/Input.hpp"

namespace glisk {

namespace {

/// Long enough for any of the kit's transitions.
constexpr int SETTLE = 12;

class PopUpTest : public GuiTest
{
protected:
    void SetUp() override
    {
        // The base class goes first because it sets up the runtime that takes the symbols.
        GuiTest::SetUp();
        loadSymbols(R"(
            <symbol class="Dialog" base="PopUpContentNx">
              <use template="popUp">
                <fill name="art"><use template="panel" width="200" height="160"/></fill>
                <use template="closeButton" x="80" y="-60"/>
              </use>
            </symbol>
            <symbol class="Plain" base="PopUpContentNx">
              <look name="interS" base="PopUpContentInterS"><shape box="0 0 100 60"/></look>
            </symbol>)");
        layer = make<PopUpMgrNx>(Point{400, 250});
        layer->addEventListener(PopUpContentEvent::MODAL_ON, noting("modalOn"));
        layer->addEventListener(PopUpContentEvent::MODAL_OFF, noting("modalOff"));
        stage().addChild(layer);
    }

    Ref<PopUpContentNx> add(std::string_view className, const std::string& name,
                            PopUpOptions options = {.center = false})
    {
        auto popUp = runtime().classes().create<PopUpContentNx>(className);
        // The count is taken before adding, which places shown pop-ups side by side, 250 apart for
        // panels 200 wide. None covers the close button of another.
        popUp->setPosition({120 + 250.0 * layer->numChildren(), 250});
        // The listeners come before addPopUp because a Plain pop-up sends its ready event inside
        // that call.
        popUp->addEventListener(UIContentEvent::READY_TO_DISPLAY, noting(name + ".ready"));
        popUp->addEventListener(PopUpContentEvent::CLOSE, noting(name + ".close"));
        popUp->addEventListener(UIContentEvent::DESTROY, noting(name + ".destroy"));
        layer->addPopUp(popUp, options);
        return popUp;
    }

    static void clickClose(const PopUpContentNx& popUp)
    {
        // The pop-up must be showing its interactive look, because the close button belongs to
        // that look.
        click(*popUp.view<PopUpContentInterS>()->btnClose);
    }

    Ref<PopUpMgrNx> layer;
};

TEST_F(PopUpTest, OpensQueuesStacksAndClosesByPointer)
{
    const auto first = add("Dialog", "first", {.isModal = true, .center = false});
    const auto second = add("Dialog", "second");
    EXPECT_EQ(takeJournal(), "modalOn");
    // The modal event comes at once, but the second pop-up waits in the queue and has no parent
    // yet.
    EXPECT_EQ(second->parent(), nullptr);
    step(3);
    // Three steps after frame 1.
    EXPECT_EQ(first->view<UITransitionState>()->currentFrame(), 4);
    step(SETTLE);
    EXPECT_EQ(takeJournal(), "first.ready");

    // Top pop-ups do not wait in the queue, so both open while the first is still shown.
    const auto middle = add("Dialog", "middle", {.isTop = true, .center = false});
    const auto top = add("Dialog", "top", {.isTop = true, .center = false});
    step(SETTLE);
    EXPECT_EQ(takeJournal(), "middle.ready top.ready");

    // All three buttons are in plain view, but only the one on top answers.
    for (const auto& popUp : {first, middle, top})
        clickClose(*popUp);
    EXPECT_EQ(top->view()->name(), "closeS");
    step(SETTLE);
    EXPECT_EQ(takeJournal(), "top.close top.destroy");

    clickClose(*first);
    clickClose(*middle);
    step(SETTLE);
    EXPECT_EQ(takeJournal(), "middle.close middle.destroy");

    clickClose(*first);
    // Twice the time, because the first has to finish closing before the second starts to open.
    step(2 * SETTLE);
    EXPECT_EQ(takeJournal(), "first.close first.destroy modalOff second.ready");

    clickClose(*second);
    step(SETTLE);
    EXPECT_EQ(takeJournal(), "second.close second.destroy");
    EXPECT_EQ(layer->numChildren(), 0);
}

TEST_F(PopUpTest, APopUpThatNobodyHoldsIsFreedAfterItsOwnButtonClosedIt)
{
    // The helper's strong reference is dropped at once, so nothing in the test keeps the pop-up
    // alive except for the moment of the click.
    const Weak<PopUpContentNx> popUp = add("Dialog", "a");
    step(SETTLE);
    clickClose(*popUp.lock());
    step(SETTLE);
    EXPECT_TRUE(popUp.expired());
}

TEST_F(PopUpTest, LockHoldsBackAllButTopPopUps)
{
    layer->setGameLocked(true);
    add("Plain", "a");
    add("Plain", "b");
    // A top pop-up ignores the lock. DOCLOSE then closes it, and without transitions it is
    // destroyed within the same line.
    add("Plain", "top", {.isTop = true})->dispatchEvent(ModuleEvent(ModuleEvent::DOCLOSE));
    EXPECT_EQ(takeJournal(), "top.ready top.close top.destroy");

    layer->setGameLocked(false);
    // Unlocking again must not let a second one through: "a" is shown and "b" stays in the queue.
    layer->setGameLocked(false);
    EXPECT_EQ(takeJournal(), "a.ready");
    EXPECT_EQ(layer->getPopUpStacksLenght(), 1);
}

TEST_F(PopUpTest, LayerScalesAndCentresWhatItShows)
{
    layer->setScale(1.5);
    // The 100 by 60 box grows to 150 by 90. Centred on (400, 250) its corner lies at 400 - 75 =
    // 325 and 250 - 45 = 205. The scale goes to the pop-up, so the layer itself stays at 1.
    EXPECT_EQ(add("Plain", "a", {})->globalBounds(), (Rect{325, 205, 150, 90}));
    EXPECT_EQ(layer->scaleX(), 1);

    const auto fixed = runtime().classes().create<PopUpContentNx>("Plain");
    // Set before adding, since the layer scales a pop-up when it takes it in.
    fixed->isScalable = false;
    layer->addPopUp(fixed, {.isTop = true});
    EXPECT_EQ(fixed->width(), 100);
}

TEST_F(PopUpTest, ClosingDuringTheOpeningSkipsReadyAndClosesOnce)
{
    const auto popUp = add("Dialog", "a");
    step(2);
    // Closing in the middle of the opening means that "ready" is never sent. The later calls to
    // close, hide and destroy must not add a second close or destroy event.
    popUp->close();
    step(2);
    popUp->close();
    step(SETTLE);
    popUp->close();
    popUp->hide();
    popUp->destroy();
    step(SETTLE);
    EXPECT_EQ(takeJournal(), "a.close a.destroy");
}

TEST_F(PopUpTest, TeardownIsSafeOffTheStageAndSilencesTransitions)
{
    layer->removeFromParent();
    const auto opening = add("Dialog", "opening");
    const auto closing = add("Dialog", "closing", {.isTop = true});
    closing->close();
    closing->view()->addEventListener(UITransitionStateEvent::END, noting("end"));
    // Each is destroyed twice and asked to close after that, and must send one destroy event and
    // no close. The transition that was under way must not report its end either.
    for (const auto& popUp : {opening, closing, opening, closing}) {
        popUp->destroy();
        popUp->close();
    }
    step(SETTLE);
    EXPECT_EQ(takeJournal(), "opening.destroy closing.destroy");
}

TEST_F(PopUpTest, AModalPopUpClosedWhileQueuedIsNeverShownAndSendsNoModalEvent)
{
    const auto shown = add("Plain", "shown");
    const auto waiting = add("Dialog", "waiting", {.isModal = true});
    add("Plain", "last");
    takeJournal();

    // The queue passes over the closed one, so "last" is ready right away, while the Dialog still
    // needs frames to finish. As it was never shown, no modal event is sent for it.
    waiting->close();
    shown->close();
    step(SETTLE);
    EXPECT_EQ(takeJournal(), "shown.close shown.destroy last.ready waiting.close waiting.destroy");
    EXPECT_EQ(layer->getPopUpStacksLenght(), 0);
}

TEST_F(PopUpTest, OneDestroyedByItsOwnerDoesNotHoldUpTheLayer)
{
    const auto shown = add("Plain", "shown", {.isModal = true});
    const auto waiting = add("Plain", "waiting", {.isModal = true});
    add("Plain", "last");
    takeJournal();

    // Destroying skips the close events. The queued one vanishes without a modal event, and the
    // end of the shown one sends "modalOff" and lets "last" in at once.
    waiting->destroy();
    shown->destroy();
    EXPECT_EQ(takeJournal(), "waiting.destroy shown.destroy modalOff last.ready");
    EXPECT_EQ(layer->numChildren(), 1);
}

TEST_F(PopUpTest, RemoveAllDestroysWhatIsShownAndKeepsTheQueue)
{
    add("Plain", "a");
    add("Plain", "queued");
    add("Dialog", "top", {.isTop = true, .isModal = true})->close();
    takeJournal();

    // Even the one in mid-closing is destroyed directly, with no close event. The queue is kept
    // but does not move by itself: the next addition brings "queued" forward, and "new" waits
    // behind it.
    layer->removeAll();
    step(SETTLE);
    EXPECT_EQ(takeJournal(), "modalOff top.destroy a.destroy");
    add("Plain", "new");
    EXPECT_EQ(takeJournal(), "queued.ready");
}

TEST_F(PopUpTest, RemovingByClassDropsTheQueuedAndClosesTheShown)
{
    const Class& dialog = runtime().classes().get("Dialog");
    add("Dialog", "shown", {.isModal = true});
    add("Dialog", "queued");
    step(SETTLE);
    EXPECT_TRUE(layer->hasPopUpofClass(dialog));
    takeJournal();

    // The queued Dialog is dropped without any event and the shown one starts to close. From then
    // on it no longer counts as present, so "new" is ready before the old one has finished
    // closing.
    add("Plain", "new", {.forceRemoveClass = &dialog});
    EXPECT_FALSE(layer->hasPopUpofClass(dialog));
    step(SETTLE);
    layer->removeCurrent();
    // Nothing is shown any more by now, so this second call must do nothing.
    layer->removeCurrent();
    EXPECT_EQ(takeJournal(), "new.ready shown.close shown.destroy modalOff new.close new.destroy");
}

TEST_F(PopUpTest, AModuleWithoutAnInteractiveLookIsRefused)
{
    loadSymbols(R"(<symbol class="Hollow" base="ModuleContentNx"><look name="other"/></symbol>)");
    // The symbol offers a look, but not the interactive one, so creating it must throw instead of
    // yielding a module that cannot be used.
    EXPECT_THROW(runtime().classes().create("Hollow"), Error);
}

} // namespace

} // namespace glisk
