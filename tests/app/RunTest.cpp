/*
 * Plays runs from the first ramp to a win or a loss and checks the score, the HUD, the records and
 * the statistics. A jump collects a combo of tricks, the landing multiplies it, and the result
 * shows up in the HUD and in a record of ScoreSpy. The player's style chooses the landing, and its
 * trick count limits the combo. The totals build on the jumps played before them, so the order of
 * the calls matters.
 */
#include "app/RunTest.hpp"

#include "runtime/input/Input.hpp"
#include "services/veska/achievements/MetasMgr.hpp"

namespace glisk {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

TEST_F(RunTest, PerfectPlayWinsTheLastLevel)
{
    beginRun();
    player().playJumps();
    EXPECT_EQ(run->comboScore(), 22'940);
    // A perfect landing doubles the combo: 2 * 22940 = 45880.
    EXPECT_EQ(textOf("total"), "45880");
    EXPECT_EQ(hud(), "LEVEL 1 | 45880 | 0 | 2");
    // Records count levels and ramps from 0, while the HUD calls the same level 1.
    EXPECT_THAT(scores->records, ElementsAre("inter 45880 0 0 21 21"));

    player().playJumps(2);
    step(20);
    EXPECT_TRUE(shown("Interface_ExtendedPlay"));
    EXPECT_EQ(textOf("Interface_LevelInfo"), "LEVEL 2");
    EXPECT_EQ(textOf("txtRemTricks"), "3");
    player().playToTakeOff();
    EXPECT_FALSE(shown("Interface_ExtendedPlay") || shown("Interface_LevelInfo") || shown("total") ||
                 shown("decor1"));

    // 1 + 2 + 42 jumps make 45, which is three ramps on each of the 15 levels.
    player().playJumps(42);
    EXPECT_TRUE(shown("Interface_GameOver"));
    EXPECT_EQ(hud(), "LEVEL 15 | 2125528 | 0 | 0");
    EXPECT_THAT(scores->records.back(), testing::EndsWith(" 485"));
    EXPECT_THAT(takeCalls(), IsSupersetOf({R"(portalTracker.endGame [2125528,"win game"])",
                                           R"(flurry.endTimedEvent ["Game",{"action":"WIN"}])"}));

    player().playRun();
    EXPECT_FALSE(shown("Interface_GameOver"));
    for (const char* trick : {"trick_swim", "trick_backflip"})
        EXPECT_GT(VeskaLoader::getInstance().metasMgr->getStat(trick)->getSumValue(), 0) << trick;
    step(38);
    // Level 14 and ramp 2 are the last ones counted from 0. The trick counts are back at 0 by
    // then.
    EXPECT_EQ(scores->records.back(), "end 2125528 14 2 0 0");
}

TEST_F(RunTest, APlayerWhoTouchesNoDotLosesTheFirstLevel)
{
    beginRun();
    EXPECT_EQ(hud(), "LEVEL 1 | 0 | 2 | 2");
    player(Style::Idle).playJumps(3);
    // The ramp counter reads 2 before the first jump and still 2 after it, so it takes three jumps
    // to reach 0.
    EXPECT_EQ(hud(), "LEVEL 1 | 0 | 2 | 0");
    EXPECT_TRUE(shown("Interface_Looser"));
    EXPECT_FALSE(shown("total") || shown("hud_back/btnBack"));
    EXPECT_THAT(takeCalls(), Contains(R"(portalTracker.endGame [0,"loose game"])"));

    // From here on nothing pauses the run, and the mountains only slow down.
    runtime().setActive(false);
    // The limit turns a run that never ends into a failure instead of an endless loop. Neither
    // speed may drop below 0 on the way.
    for (int frame = 0; !run->isOver(); ++frame) {
        ASSERT_LT(frame, 100);
        step();
        ASSERT_GE(run->mcArriere->scrollSpeed, 0);
        ASSERT_GE(run->mcPerso->getSpeed(), 0);
    }

    // The end comes exactly on the 38th frame: until then the music plays and there are just the
    // three records of the jumps.
    step(37);
    EXPECT_TRUE(isHeard("_boucle"));
    EXPECT_EQ(scores->records.size(), 3U);
    step();
    EXPECT_FALSE(isHeard("_boucle"));
    EXPECT_EQ(scores->records.back(), "end 0 0 2 0 0");
}

TEST_F(RunTest, TheLandingMultipliesTheComboAndDecidesWhetherItsTricksCount)
{
    // The landing multiplies the 444 points by 2, 1 or 0. After a crash the trick does not count
    // either, so two are still to do.
    const struct
    {
        Style style;
        std::string look;
        std::string hud;
        std::string record;
    } cases[]{
        // One 360 in seven frames is worth 500 - 280 / 5.
        {Style::Perfect, "mcGoodrec", "LEVEL 1 | 888 | 1 | 2", "inter 888 0 0 1 1"},
        {Style::Stumble, "mcBadrec", "LEVEL 1 | 444 | 1 | 2", "inter 444 0 0 1 1"},
        {Style::Crash, "mcOuch", "LEVEL 1 | 0 | 2 | 2", "inter 0 0 0 0 0"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.look);
        // Each case gets a new run and a new spy, which is why a single record is expected below.
        beginRun();
        const double slopeY = run->mcPlan1->y();
        player().playToTakeOff();
        player(each.style, 1).step(10);
        EXPECT_EQ(textOf("fig"), "360°\n444");
        EXPECT_FALSE(shown("mcTrace"));

        // Finishes the jump that is already under way, with a new player of the same style.
        player(each.style, 1).playJumps();
        EXPECT_EQ(run->mcPerso->lookName(), each.look);
        EXPECT_EQ(hud(), each.hud);
        EXPECT_THAT(scores->records, ElementsAre(each.record));
        EXPECT_EQ(run->mcPlan1->y(), slopeY);
        EXPECT_TRUE(shown("mcTrace"));

        waitFor("mcPerso/mcStart");
        EXPECT_TRUE(shown("mcTrace"));
        // Compares two truth values: the rider stands still after a crash and must be moving after
        // the other two landings.
        EXPECT_EQ(run->mcPerso->getSpeed() == 0, each.style == Style::Crash);
    }
}

TEST_F(RunTest, LandingsAndTheFinalScoreReachTheStatistics)
{
    // Does without beginRun, whose ScoreSpy would take the place of the proxy that is under test
    // here.
    start();
    click("btnPlay");
    // Three 360s, a lost tailgrab, then a 360 and a tailgrab. Level 2 lands no trick, and loses a backflip.
    player(Style::Perfect, 3).playJumps();
    player(Style::Crash, 1).playJumps();
    player(Style::Stumble, 2).playJumps();
    player(Style::Crash, 2).playJumps(2);
    player(Style::Idle).playRun();
    step(38);

    // The perfect landing gives 2 * 3 * 444 = 2664. The stumble adds its combo once, 444 + 1404 =
    // 1848, which makes 4512.
    constexpr int FIRST = 2 * 3 * 444;
    constexpr int LAST = FIRST + 444 + 1404;
    // "scores" adds up the total of each record: 2664 after the first two jumps, then 4512 after
    // the other four and once more at the end.
    const std::pair<const char*, int> expected[]{
        {"best_level_reached", 2}, {"tricks", 5},        {"tricks_per_ramp", 3},
        {"tricks_no_fall", 3},     {"falling_serie", 2}, {"no_falls_serie", 1},
        {"trick_backflip", 0},     {"highscore", LAST},  {"scores", 2 * FIRST + 5 * LAST},
        {"games_ended", 1},
    };
    for (const auto& [id, value] : expected)
        EXPECT_EQ(VeskaLoader::getInstance().metasMgr->getStat(id)->getSumValue(), value) << id;
}

TEST_F(RunTest, OnlyTheNextDotCountsAndASlowTrickIsWorthAHundred)
{
    beginRun();
    player().playToTakeOff();
    // Dot 4 is not the next one, so resting on it for 60 frames must not advance the trace.
    runtime().input().movePointer(Harness::screenBounds(*run->getFigures()->dot(4)).center());
    step(60);
    EXPECT_EQ(run->getCurIndex(), 0);

    player().step(3);
    EXPECT_EQ(run->mcPerso->lookName(), "_360");
    EXPECT_EQ(run->mcPerso->animation()->currentFrame(), 3);
    player().step(4);
    // 67 frames would give 500 - 67 * 8 = -36, so the lower limit of 100 applies.
    EXPECT_EQ(run->comboScore(), 100);
}

TEST_F(RunTest, ARampThatMissesTheRiderStillLaunchesHim)
{
    beginRun();
    // Puts the rider far above the path of the ramp, so that the two cannot touch.
    run->mcPerso->setY(-2000);
    player().playToTakeOff();
    EXPECT_TRUE(run->getRamp()->isSpent());
    player().playJumps();
    EXPECT_EQ(run->score(), 45'880);
}

} // namespace
} // namespace glisk
