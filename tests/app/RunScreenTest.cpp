/*
 * Checks what a run does around its scoring: freezing with the window, pausing, being left by the
 * back button, scrolling the scenery, reporting to the trackers and placing the HUD. Each test
 * calls beginRun, which fills `run` and `scores`, and then drives the app through RunPlayer
 * objects. The state lives in the app, so a new player takes over where the last one stopped. Many
 * expected values are frame counts turned into points or pixels, so an added or removed step
 * changes them.
 */
#include "app/RunTest.hpp"

#include <cmath>

namespace glisk {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

TEST_F(RunTest, LeavingTheWindowFreezesTheRunButNotTheTraceTime)
{
    beginRun();
    player().playToTakeOff();
    player().step(3);
    ASSERT_TRUE(isHeard("_intro"));
    const auto scene = [this] {
        return Value::list({Harness::describe(*run->mcPerso), Harness::describe(*run->mcArriere),
                            Harness::describe(*run->mcPlan1)});
    };

    runtime().setActive(false);
    // Taken as a value right after deactivation, so it can be compared after twenty more frames in
    // which neither the rider nor the scenery may move.
    const Value frozen = scene();
    player().step(10);
    // A second deactivation, through the services this time, must not wake the run. The ten frames
    // after it count as trace time too.
    VeskaLoader::getInstance().onDeactivate();
    player().step(10);
    EXPECT_TRUE(scene() == frozen);
    EXPECT_EQ(run->getCurIndex(), 3);
    EXPECT_FALSE(isHeard("_intro") || isHeard("_boucle"));

    runtime().setActive(true);
    EXPECT_TRUE(isHeard("_intro"));
    player().step(4);
    // A frame lasts 40 ms and costs 40 / 5 = 8 points. Since take-off 3 + 20 frozen + 4 = 27
    // frames have passed, which leaves 500 - 216 = 284.
    EXPECT_EQ(run->comboScore(), 500 - 27 * 8);
}

TEST_F(RunTest, AContinueThatAsksForFocusWaitsForAClick)
{
    beginRun();
    VeskaLoader& services = VeskaLoader::getInstance();
    services.dispatchEvent(VeskaLoaderEvent(VeskaLoaderEvent::GAME_PAUSE));
    // Read once the pause is in force, so an unchanged value later means that the run still
    // stands.
    const double speed = run->mcPerso->getSpeed();
    services.dispatchEvent(
        VeskaLoaderEvent(VeskaLoaderEvent::GAME_CONTINUE, Value::map({{"askFocus", true}})));
    step(5);
    EXPECT_EQ(run->mcPerso->getSpeed(), speed);

    services.dispatchEvent(VeskaLoaderEvent(VeskaLoaderEvent::GAME_CONTINUE));
    step();
    EXPECT_GT(run->mcPerso->getSpeed(), speed);
}

TEST_F(RunTest, TheBackButtonSavesNothingAndLeavesNothingToTheNextRun)
{
    beginRun();
    EXPECT_THAT(takeCalls(), IsSupersetOf({"portalTracker.beginGame [0]", "portalTracker.beginLevel [1,0]",
                                           R"(flurry.startTimedEvent ["Game",{"action":"START"}])"}));
    player().playToTakeOff();
    player().step(20);
    click("hud_back/btnBack");
    // Gives up the fixture's own reference, since the run could not expire while `run` held it.
    const Weak<Gmgr> left = std::exchange(run, nullptr);
    waitFor("btnPlay");
    EXPECT_THAT(takeCalls(), IsSupersetOf({R"(portalTracker.customMessage ["Complete trick : 360°"])",
                                           R"(portalTracker.endGame [0,"exit game"])",
                                           R"(flurry.endTimedEvent ["Game",{"action":"QUIT"}])"}));

    // Coming back to the window restarts the music of a live run, so this would reveal a run left
    // behind.
    runtime().setActive(false);
    runtime().setActive(true);
    step(50);
    EXPECT_FALSE(isHeard("_intro") || isHeard("_boucle"));
    EXPECT_TRUE(left.expired());
    EXPECT_TRUE(scores->records.empty());

    click("btnPlay");
    player(Style::Idle).playJumps();
    // An idle jump scores nothing, so the score and the tricks to do must read as in a fresh run,
    // without the 360 made above.
    EXPECT_EQ(hud(), "LEVEL 1 | 0 | 2 | 2");
}

TEST_F(RunTest, TheSceneryMovesAtTheRidersPace)
{
    beginRun();
    Scroll& mountains = *run->mcArriere;
    Scroll& slope = *run->mcPlan1;
    const double mountainsAtRest = mountains.y();
    const double slopeAtRest = slope.y();
    const double sunAsDrawn = run->mcSoleil->y();
    const auto tree = as<MovieClip>(Harness::find("mcTree1", run.get()));
    const auto treeShows = [&](std::string_view label) {
        return tree->currentFrame() == tree->frameOfLabel(label);
    };
    // Plays one frame and returns how far the mountains went to the left. Adding 800 undoes the
    // wrap: from -798 to -2 gives fmod(-798 + 2 + 800, 800) = 4.
    const auto sideways = [&] {
        const double before = mountains.x();
        player(Style::Idle).step();
        EXPECT_TRUE(mountains.x() <= 0 && mountains.x() > -800) << mountains.x();
        return std::fmod(before - mountains.x() + 800, 800);
    };
    EXPECT_DOUBLE_EQ(sideways(), 4);
    EXPECT_TRUE(treeShows("net"));

    // At full speed a ramp comes up the 30 degree slope by 100 pixels a frame.
    ASSERT_TRUE(app->stepUntil([this] { return run->getRamp() != nullptr; }, 500));
    const Point created{run->getRamp()->x(), run->getRamp()->y()};
    step();
    // 100 * cos 30° is 86.6025 and 100 * sin 30° is 50. Both coordinates shrink, as the ramp comes
    // from the lower right.
    EXPECT_NEAR(created.x - run->getRamp()->x(), 86.6025, 1e-4);
    EXPECT_NEAR(created.y - run->getRamp()->y(), 50, 1e-9);
    EXPECT_TRUE(treeShows("blur"));
    EXPECT_EQ(run->mcSoleil->y(), sunAsDrawn);

    // Level 1 opens with a high ramp: half the jump is 100 frames, and the slope sinks by 100 squared over 2.
    player(Style::Idle).playToTakeOff();
    EXPECT_DOUBLE_EQ(sideways(), 2);
    // Together with the frame that sideways() has just played, these make the 100 frames to the
    // top of the jump.
    player(Style::Idle).step(99);
    EXPECT_EQ(run->mcPerso->getDelta(), 0);
    EXPECT_DOUBLE_EQ(slope.y(), slopeAtRest + 5000);
    // The mountains sink by half as much as the slope. The sun sinks by the full 5000, but counted
    // from -2300, where it is found again after the landing.
    EXPECT_DOUBLE_EQ(mountains.y(), mountainsAtRest + 2500);
    EXPECT_DOUBLE_EQ(run->mcSoleil->y(), -2300 + 5000);

    player(Style::Idle).playJumps();
    EXPECT_DOUBLE_EQ(slope.y(), slopeAtRest);
    EXPECT_DOUBLE_EQ(mountains.y(), mountainsAtRest);
    EXPECT_DOUBLE_EQ(run->mcSoleil->y(), -2300);
}

TEST_F(RunTest, ThePortalTrackerIsOffWithoutItsSetting)
{
    // Drops the portalTrackerId that the fixture's constructor has set. It has to happen before
    // beginRun starts the app.
    options.parameters = Value::map();
    beginRun();
    EXPECT_THAT(takeCalls(), testing::Not(Contains(testing::StartsWith("portalTracker"))));
}

TEST_F(RunTest, TheHudSitsAtTheEdgesOfTheScreen)
{
    for (const ScreenSize size : {ScreenSize{1024, 768}, {1280, 800}, {1920, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
        options.size = size;
        beginRun();
        const Rect screen{0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
        // The smaller ratio decides: 1024x768 gives min(1.28, 1.536) * 16 = 20.48 pixels.
        const double margin = 16 * std::min(screen.width / 800, screen.height / 500);
        const auto boxOf = [&](const char* holder) {
            const Rect box = Harness::screenBounds(*waitFor(holder));
            EXPECT_TRUE(screen.contains(box)) << holder;
            return box;
        };
        const Rect back = boxOf("hud_back");
        const Rect score = boxOf("hud_score");
        const Rect speed = boxOf("hud_speed");
        const Rect game = boxOf("hud_game");
        // An upper bound is enough here, because boxOf has checked that each box lies within the
        // screen and so no distance is negative.
        EXPECT_THAT((std::array{back.x, back.y, score.y, speed.y, screen.width - speed.right(), game.x,
                                screen.height - game.bottom()}),
                    testing::Each(testing::Lt(margin)));
        EXPECT_NEAR(score.center().x, screen.center().x, 1);
    }
}

} // namespace
} // namespace glisk
