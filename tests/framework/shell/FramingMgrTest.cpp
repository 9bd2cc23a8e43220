/*
 * Tests the scheduler that runs the modules' work once a frame, with the order, failures, pausing
 * and time limits that go with it. A module takes part from the moment it is made, and the one
 * scheduler is reached through getInstance(). The modules write words to the fixture's journal, so
 * one string shows what ran and in which order.
 */
#include "framework/shell/FramingMgr.hpp"
#include "framework/event/FPSCounterEvent.hpp"
#include "framework/event/FramingMgrEvent.hpp"
#include "framework/gui/GUIDispatcher.hpp"
#include "framework/gui/GuiTest.hpp"
#include "framework/shell/FramingModule.hpp"
#include "framework/system/Config.hpp"
#include "runtime/core/Error.hpp"

namespace glisk {

namespace {

class FramingMgrTest : public GuiTest
{
protected:
    // The caller must hold the result: a module whose last reference goes is no longer run.
    static Ref<FramingModule> moduleDoing(std::function<void()> work)
    {
        auto module = make<FramingModule>();
        module->doActionCall = std::move(work);
        return module;
    }
};

TEST_F(FramingMgrTest, RunsByPriorityOverTheModulesThereWhenTheFrameBegan)
{
    Ref<FramingModule> born;
    const auto late = moduleDoing([&] { note("late"); });
    const auto doomed = moduleDoing([&] { note("doomed"); });
    const auto early = moduleDoing([&] {
        note("early");
        doomed->destroy();
        // This work runs in both frames; without the test, the second would replace the module
        // born in the first.
        if (!born)
            born = moduleDoing([&] { note("born"); });
    });
    moduleDoing([&] { note("dropped"); });
    late->setPriority(1);
    early->setPriority(-1);
    FramingMgr::getInstance().addEventListener(FramingMgrEvent::END_FRAMING, noting("|"));

    step(2);
    // Lower priorities run first, and "born", with the default one, comes between -1 and 1. It
    // waits for the second frame, while "doomed" is already left out of the frame in which it is
    // destroyed.
    EXPECT_EQ(takeJournal(), "early late | early born late |");
    EXPECT_FALSE(FramingMgr::getInstance().isRegistered(*doomed));
}

TEST_F(FramingMgrTest, AFailureEndsOnlyThatFrame)
{
    const auto failing = moduleDoing([] { throw Error("broken"); });
    const auto later = moduleDoing([&] { note("later"); });
    step();
    EXPECT_THAT(takeErrors(), testing::HasSubstr("broken"));
    failing->setModeSkip();
    step();
    // A single "later" for two steps: the failure kept it from running in the first.
    EXPECT_EQ(takeJournal(), "later");
}

TEST_F(FramingMgrTest, PausesResumesAndEnds)
{
    const auto module = moduleDoing([&] { note("tick"); });
    FramingMgr& scheduler = FramingMgr::getInstance();
    scheduler.pause(false, true);
    step();
    scheduler.pause(true);
    scheduler.pause(false);
    // Resuming twice must not make the module run twice in a frame.
    scheduler.pause(false);
    step();
    scheduler.destroy();
    step();
    EXPECT_EQ(takeJournal(), "tick");
}

TEST_F(FramingMgrTest, WarnsOnceInAFrameThatPassesTheLimit)
{
    // No value and the number 0 both give the limit of 20 ms, whereas the string "0" is taken as a
    // limit of 0.
    for (const auto& [setting, limit] :
         {std::pair{Value(), 20}, {Value(0), 20}, {Value("35"), 35}, {Value("0"), 0}}) {
        restart();
        Config::set("redZoneScript", setting);
        GUIDispatcher::getInstance().addEventListener(FPSCounterEvent::WARNING, noting("warning"));
        int cost = limit;
        const auto module = moduleDoing([&] {
            // The first frame costs exactly the limit, which is still allowed; the second costs 1
            // ms more and brings the warning.
            clock.advance(cost++);
            FramingMgr::getInstance().isInRedZone();
        });
        step();
        EXPECT_EQ(takeJournal(), "") << limit;
        step();
        EXPECT_EQ(takeJournal(), "warning") << limit;
    }
}

TEST_F(FramingMgrTest, TracesLongFramesOnlyInDebug)
{
    FramingMgr::getInstance();
    // The run without debug comes first, so that no message from the other can be in the log yet.
    for (const bool debug : {false, true}) {
        Config::fields().debug = debug;
        // With the 40 ms of the step itself, this makes the frame of 100 ms that the message
        // names.
        clock.advance(60);
        step();
        EXPECT_EQ(log.contains("durée frame=100ms"), debug);
    }
}

} // namespace

} // namespace glisk
