/*
 * Checks the registry that adds listeners to dispatchers on a caller's behalf and remembers them
 * for later removal. Each test registers a handler on a target, dispatches events and looks at
 * what is left on the target or whether the target is still alive.
 */
#include "framework/tools/ListenerManager.hpp"
#include "support/RuntimeTest.hpp"

namespace glisk {
namespace {

struct Counter : Object
{
    void count() { ++calls; }
    int calls = 0;
};

class ListenerManagerTest : public RuntimeTest
{
protected:
    static ListenerManager& registry() { return ListenerManager::getInstance(); }

    Ref<EventDispatcher> target = make<EventDispatcher>();
    Ref<Counter> counter = make<Counter>();
    // Declared after counter because its initialiser reads that member.
    Listener handler{counter.get(), &Counter::count};
};

TEST_F(ListenerManagerTest, RecordsAHandlerOnceAndRemovesOnlyWhatItRecorded)
{
    EXPECT_TRUE(registry().addEventListener(*target, "complete", handler));
    // A separately built listener with the same object and method counts as the same handler.
    EXPECT_FALSE(registry().addEventListener(*target, "complete", {counter.get(), &Counter::count}));
    target->addEventListener("progress", handler);
    EXPECT_FALSE(registry().removeEventListener(*target, "progress", handler));
    target->dispatchEvent(Event("complete"));
    EXPECT_EQ(counter->calls, 1);

    // Only the recorded "complete" goes; "progress" was added directly to the target and stays.
    EXPECT_TRUE(registry().cleanTarget(*target));
    EXPECT_FALSE(registry().cleanTarget(*target));
    EXPECT_FALSE(target->hasEventListener("complete"));
    EXPECT_TRUE(target->hasEventListener("progress"));
}

TEST_F(ListenerManagerTest, HoldsATargetUntilItsLastHandlerRemovesItself)
{
    // The lambda reads handler when the event arrives, by which time the member holds this very
    // listener.
    const auto leave = [this](const Event& event) {
        registry().removeEventListener(*event.target(), "end", handler);
    };
    handler = Listener(nullptr, leave);
    registry().addEventListener(*target, "end", handler);
    // Gives up the fixture's own reference, leaving the registry to keep the target alive.
    const Weak<EventDispatcher> held = std::exchange(target, nullptr);
    step();
    ASSERT_FALSE(held.expired());

    held.lock()->dispatchEvent(Event("end"));
    step();
    EXPECT_TRUE(held.expired());
}

} // namespace
} // namespace glisk
