#include "runtime/core/Error.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/events/InputEvents.hpp"
#include "runtime/input/Input.hpp"
#include "support/RuntimeTest.hpp"

#include <gmock/gmock.h>

namespace glisk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DisplayTreeTest : public RuntimeTest
{
protected:
    static Ref<Sprite> box(Sprite* parent, const char* name, const Rect& area = {0, 0, 100, 100})
    {
        auto sprite = make<Sprite>();
        sprite->setName(name);
        sprite->addChild(make<Shape>(area));
        if (parent)
            parent->addChild(sprite);
        return sprite;
    }

    void hear(DisplayObject& object, std::initializer_list<EventType> types)
    {
        for (const EventType type : types)
            object.addEventListener(type, {&object, [this, &object](const Event& event) {
                                               heard.push_back(object.name() + " " + event.type());
                                           }});
    }

    std::vector<std::string> heard;
};

struct Counter : Object
{
    void count() { ++calls; }
    int calls = 0;
};

TEST_F(DisplayTreeTest, ListenersHaveIdentityAndDeadOwnersAreNotCalled)
{
    const auto source = make<EventDispatcher>();
    auto counter = make<Counter>();
    source->addEventListener("ping", {counter.get(), &Counter::count});
    source->addEventListener("ping", {counter.get(), &Counter::count});
    source->dispatchEvent(Event("ping"));
    source->removeEventListener("ping", {counter.get(), &Counter::count});
    source->removeEventListener("ping", {counter.get(), &Counter::count});
    source->dispatchEvent(Event("ping"));
    EXPECT_EQ(counter->calls, 1);

    source->addEventListener("ping", {counter.get(), &Counter::count});
    counter.reset();
    source->dispatchEvent(Event("ping"));
    EXPECT_FALSE(source->hasEventListener("ping"));
}

TEST_F(DisplayTreeTest, DispatchGoesByPriorityOverASnapshotAndSurvivesAThrow)
{
    const auto source = make<EventDispatcher>();
    const auto say = [this](const char* word) {
        return Listener(nullptr, [this, word] { heard.emplace_back(word); });
    };
    const Listener removed = say("removed");
    source->addEventListener("ping", {nullptr, [&] {
                                          source->removeEventListener("ping", removed);
                                          source->addEventListener("ping", say("late"));
                                          throw Error("broken");
                                      }});
    source->addEventListener("ping", removed);
    source->addEventListener("ping", say("last"));
    source->addEventListener("ping", say("first"), 1);
    source->dispatchEvent(Event("ping"));
    EXPECT_THAT(heard, ElementsAre("first", "last"));
    EXPECT_THAT(takeErrors(), HasSubstr("broken"));
}

TEST_F(DisplayTreeTest, StageEventsReachEachObjectOnceEvenWhenListenersChangeTheTree)
{
    const auto outer = box(nullptr, "outer");
    const auto inner = box(outer.get(), "inner");
    const auto late = box(nullptr, "late");
    for (const auto& each : {outer, inner, late})
        hear(*each, {Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE});
    outer->addEventListener(Event::ADDED_TO_STAGE, {outer.get(), [&] { outer->addChild(late); }});
    outer->addEventListener(Event::REMOVED_FROM_STAGE, {outer.get(), [&] { outer->removeFromParent(); }});

    stage().addChild(outer);
    stage().removeChild(*outer);
    EXPECT_THAT(heard,
                ElementsAre("outer addedToStage", "late addedToStage", "inner addedToStage",
                            "outer removedFromStage", "inner removedFromStage", "late removedFromStage"));
    EXPECT_EQ(late->stage(), nullptr);
    EXPECT_THROW(inner->addChild(outer), Error);
}

TEST_F(DisplayTreeTest, AnObjectRemovedByItsOwnHandlerLivesToTheEndOfTheFrame)
{
    Sprite* popUp = box(&stage(), "popUp").get();
    const Weak<Sprite> button = box(popUp, "button");
    button.lock()->addEventListener(MouseEvent::CLICK, {popUp, [popUp] {
                                                            popUp->removeFromParent();
                                                            popUp->removeChildren();
                                                            popUp->setX(1);
                                                        }});
    runtime().input().click({50, 50});
    EXPECT_EQ(stage().numChildren(), 0);
    EXPECT_FALSE(button.expired());
    step();
    EXPECT_TRUE(button.expired());
}

TEST_F(DisplayTreeTest, BoundsFollowTransformsAndClippingAndCountHiddenChildren)
{
    const auto outer = box(&stage(), "outer", {0, 0, 0, 0});
    const auto inner = box(outer.get(), "inner", {0, 0, 100, 50});
    outer->setPosition({10, 20});
    outer->setScale(2);
    inner->setRotation(90);
    inner->setVisible(false);
    EXPECT_NEAR(inner->globalBounds().x, -90, 1e-9);
    EXPECT_NEAR(outer->height(), 200, 1e-9);
    EXPECT_TRUE(inner->hitTestPoint({0, 200}));

    inner->setRotation(0);
    inner->setHeight(0);
    inner->setHeight(25);
    inner->setClipRect(ClipRect{{0, 0, 40, 100}});
    EXPECT_EQ(inner->getBounds(*outer), (Rect{0, 0, 40, 25}));
    EXPECT_EQ(outer->globalToLocal({30, 40}), (Point{10, 10}));
}

TEST_F(DisplayTreeTest, OnlyChangesThatShowMarkTheStage)
{
    const auto outer = box(&stage(), "outer");
    const auto inner = box(outer.get(), "inner");
    const auto changes = [](auto change) {
        const auto before = stage().revision();
        change();
        return stage().revision() != before;
    };
    EXPECT_TRUE(changes([&] { inner->setX(5); }));
    EXPECT_FALSE(changes([&] { inner->setX(5); }));
    EXPECT_TRUE(changes([&] { outer->setVisible(false); }));
    EXPECT_FALSE(changes([&] { inner->setX(6); }));
}

TEST_F(DisplayTreeTest, ThePointerFindsTheTopmostObjectThatTakesInput)
{
    const auto below = box(&stage(), "below");
    const auto above = box(&stage(), "above");
    const auto child = box(above.get(), "child", {0, 0, 50, 50});
    const auto targetName = [](Point at) { return Input::targetAt(at)->name(); };

    EXPECT_EQ(targetName({10, 10}), "child");
    above->setMouseEnabled(false);
    EXPECT_EQ(targetName({10, 10}), "child");
    EXPECT_EQ(targetName({70, 70}), "below");
    above->setMouseChildren(false);
    EXPECT_EQ(targetName({10, 10}), "below");
    above->setMouseEnabled(true);
    EXPECT_EQ(targetName({10, 10}), "above");
    child->setVisible(false);
    above->setHitArea(child);
    EXPECT_EQ(targetName({10, 10}), "above");
    EXPECT_EQ(targetName({70, 70}), "below");
    box(&runtime().overlay(), "dialog");
    EXPECT_EQ(targetName({10, 10}), "dialog");
    EXPECT_EQ(targetName({500, 10}), "stage");
}

TEST_F(DisplayTreeTest, AClickSurvivesARebuiltLookButNotLeavingTheButton)
{
    const auto button = box(&stage(), "button");
    const auto look = box(button.get(), "look");
    hear(*button, {MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT, MouseEvent::CLICK});
    Input& input = runtime().input();

    input.movePointer({50, 50});
    input.pressPointer();
    look->removeFromParent();
    box(button.get(), "newLook");
    step();
    input.releasePointer();
    input.pressPointer();
    input.movePointer({300, 50});
    input.releasePointer();
    EXPECT_THAT(heard, ElementsAre("button rollOver", "button click", "button rollOut"));
}

TEST_F(DisplayTreeTest, AnApplicationStartsAgainWithNothingLeftOver)
{
    const Weak<Sprite> old = box(&stage(), "old");
    runtime().state<Counter>().count();
    restart();
    EXPECT_TRUE(old.expired());
    EXPECT_EQ(runtime().state<Counter>().calls, 0);
}

} // namespace
} // namespace glisk
