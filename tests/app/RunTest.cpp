#include "app/AppTest.hpp"
#include "drive/RunPlayer.hpp"
#include "framework/tools/SoundManager.hpp"
#include "framework/tools/VornSound.hpp"
#include "game/Gmgr.hpp"
#include "game/lvld/Figures.hpp"
#include "game/lvld/Figures_hitFig.hpp"
#include "game/lvld/Perso.hpp"
#include "game/lvld/Rampe.hpp"
#include "game/lvld/Scroll.hpp"
#include "game/score/GliskScore.hpp"
#include "runtime/input/Input.hpp"
#include "services/score/AScoreProxy.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/achievements/MetasMgr.hpp"

#include <gmock/gmock.h>

namespace glisk {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using Style = RunPlayer::Style;

/// Takes the game's place as the score proxy, and notes each record as "hook score level ramp tricks
/// in-a-row".
class ScoreSpy : public AScoreProxy
{
public:
    void inter(const Ref<AScore>& score) override { note("inter", *score); }
    void end(const Ref<AScore>& score) override { note("end", *score); }

    std::vector<std::string> records;

private:
    void note(std::string_view hook, const AScore& score)
    {
        const auto& record = dynamic_cast<const GliskScore&>(score);
        records.push_back(fmt::format("{} {} {} {} {} {}", hook, record.score(), record.level(),
                                      record.ramp(), record.validTricks(), record.validTricksIAR()));
    }
};

class RunTest : public AppTest
{
protected:
    RunTest() { options.parameters.set("portalTrackerId", "test"); }

    void beginRun()
    {
        start();
        click("btnPlay");
        run = as<Gmgr>(waitFor("_Gmgr"));
        scores = make<ScoreSpy>();
    }

    RunPlayer player(Style style = Style::Perfect, int tricksPerJump = RunPlayer::AS_MANY_AS_FIT)
    {
        return RunPlayer(*app, style, tricksPerJump);
    }

    /// Level, score, tricks to do and ramps left.
    std::string hud()
    {
        return fmt::format("{} | {} | {} | {}", textOf("txtLevelInfo"), textOf("hud_score/txtScore"),
                           textOf("txtRemTricks"), textOf("txtRampInfo"));
    }

    static bool isHeard(std::string_view sound)
    {
        return SoundManager::getInstance()->getSound(sound)->isPlaying();
    }

    Ref<Gmgr> run;
    Ref<ScoreSpy> scores;
};

TEST_F(RunTest, PerfectPlayWinsTheLastLevel)
{
    beginRun();
    player().playJumps();
    EXPECT_EQ(run->comboScore(), 22'940);
    EXPECT_EQ(textOf("total"), "45880");
    EXPECT_EQ(hud(), "LEVEL 1 | 45880 | 0 | 2");
    EXPECT_THAT(scores->records, ElementsAre("inter 45880 0 0 21 21"));

    player().playJumps(2);
    step(20);
    EXPECT_TRUE(shown("Interface_ExtendedPlay"));
    EXPECT_EQ(textOf("Interface_LevelInfo"), "LEVEL 2");
    EXPECT_EQ(textOf("txtRemTricks"), "3");
    player().playToTakeOff();
    EXPECT_FALSE(shown("Interface_ExtendedPlay") || shown("Interface_LevelInfo") || shown("total") ||
                 shown("decor1"));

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
    EXPECT_EQ(scores->records.back(), "end 2125528 14 2 0 0");
}

TEST_F(RunTest, APlayerWhoTouchesNoDotLosesTheFirstLevel)
{
    beginRun();
    EXPECT_EQ(hud(), "LEVEL 1 | 0 | 2 | 2");
    player(Style::Idle).playJumps(3);
    EXPECT_EQ(hud(), "LEVEL 1 | 0 | 2 | 0");
    EXPECT_TRUE(shown("Interface_Looser"));
    EXPECT_FALSE(shown("total") || shown("hud_back/btnBack"));
    EXPECT_THAT(takeCalls(), Contains(R"(portalTracker.endGame [0,"loose game"])"));

    // From here on nothing pauses the run, and the mountains only slow down.
    runtime().setActive(false);
    for (int frame = 0; !run->isOver(); ++frame) {
        ASSERT_LT(frame, 100);
        step();
        ASSERT_GE(run->mcArriere->scrollSpeed, 0);
        ASSERT_GE(run->mcPerso->getSpeed(), 0);
    }

    step(37);
    EXPECT_TRUE(isHeard("_boucle"));
    EXPECT_EQ(scores->records.size(), 3U);
    step();
    EXPECT_FALSE(isHeard("_boucle"));
    EXPECT_EQ(scores->records.back(), "end 0 0 2 0 0");
}

TEST_F(RunTest, TheLandingMultipliesTheComboAndDecidesWhetherItsTricksCount)
{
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
        beginRun();
        const double slopeY = run->mcPlan1->y();
        player().playToTakeOff();
        player(each.style, 1).step(10);
        EXPECT_EQ(textOf("fig"), "360°\n444");
        EXPECT_FALSE(shown("mcTrace"));

        player(each.style, 1).playJumps();
        EXPECT_EQ(run->mcPerso->lookName(), each.look);
        EXPECT_EQ(hud(), each.hud);
        EXPECT_THAT(scores->records, ElementsAre(each.record));
        EXPECT_EQ(run->mcPlan1->y(), slopeY);
        EXPECT_TRUE(shown("mcTrace"));

        waitFor("mcPerso/mcStart");
        EXPECT_TRUE(shown("mcTrace"));
        EXPECT_EQ(run->mcPerso->getSpeed() == 0, each.style == Style::Crash);
    }
}

TEST_F(RunTest, LandingsAndTheFinalScoreReachTheStatistics)
{
    start();
    click("btnPlay");
    // Three 360s, a lost tailgrab, then a 360 and a tailgrab. Level 2 lands no trick, and loses a backflip.
    player(Style::Perfect, 3).playJumps();
    player(Style::Crash, 1).playJumps();
    player(Style::Stumble, 2).playJumps();
    player(Style::Crash, 2).playJumps(2);
    player(Style::Idle).playRun();
    step(38);

    constexpr int FIRST = 2 * 3 * 444;
    constexpr int LAST = FIRST + 444 + 1404;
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
    runtime().input().movePointer(Harness::screenBounds(*run->getFigures()->dot(4)).center());
    step(60);
    EXPECT_EQ(run->getCurIndex(), 0);

    player().step(3);
    EXPECT_EQ(run->mcPerso->lookName(), "_360");
    EXPECT_EQ(run->mcPerso->animation()->currentFrame(), 3);
    player().step(4);
    EXPECT_EQ(run->comboScore(), 100);
}

TEST_F(RunTest, ARampThatMissesTheRiderStillLaunchesHim)
{
    beginRun();
    run->mcPerso->setY(-2000);
    player().playToTakeOff();
    EXPECT_TRUE(run->getRamp()->isSpent());
    player().playJumps();
    EXPECT_EQ(run->score(), 45'880);
}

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
    const Value frozen = scene();
    player().step(10);
    VeskaLoader::getInstance().onDeactivate();
    player().step(10);
    EXPECT_TRUE(scene() == frozen);
    EXPECT_EQ(run->getCurIndex(), 3);
    EXPECT_FALSE(isHeard("_intro") || isHeard("_boucle"));

    runtime().setActive(true);
    EXPECT_TRUE(isHeard("_intro"));
    player().step(4);
    EXPECT_EQ(run->comboScore(), 500 - 27 * 8);
}

TEST_F(RunTest, AContinueThatAsksForFocusWaitsForAClick)
{
    beginRun();
    VeskaLoader& services = VeskaLoader::getInstance();
    services.dispatchEvent(VeskaLoaderEvent(VeskaLoaderEvent::GAME_PAUSE));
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
    const Weak<Gmgr> left = std::exchange(run, nullptr);
    waitFor("btnPlay");
    EXPECT_THAT(takeCalls(), IsSupersetOf({R"(portalTracker.customMessage ["Complete trick : 360°"])",
                                           R"(portalTracker.endGame [0,"exit game"])",
                                           R"(flurry.endTimedEvent ["Game",{"action":"QUIT"}])"}));

    runtime().setActive(false);
    runtime().setActive(true);
    step(50);
    EXPECT_FALSE(isHeard("_intro") || isHeard("_boucle"));
    EXPECT_TRUE(left.expired());
    EXPECT_TRUE(scores->records.empty());

    click("btnPlay");
    player(Style::Idle).playJumps();
    EXPECT_EQ(hud(), "LEVEL 1 | 0 | 2 | 2");
}

TEST_F(RunTest, ThePortalTrackerIsOffWithoutItsSetting)
{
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
        EXPECT_THAT((std::array{back.x, back.y, score.y, speed.y, screen.width - speed.right(), game.x,
                                screen.height - game.bottom()}),
                    testing::Each(testing::Lt(margin)));
        EXPECT_NEAR(score.center().x, screen.center().x, 1);
    }
}

} // namespace
} // namespace glisk
