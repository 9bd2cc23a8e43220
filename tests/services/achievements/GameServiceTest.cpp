#include "local/LocalGameCenter.hpp"
#include "local/LocalPlayGames.hpp"
#include "services/achievements/MetasTest.hpp"
#include "services/veska/achievements/GameCenterMgr.hpp"

namespace glisk {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class GameServiceTest : public MetasTest
{
protected:
    void startOn(DeviceKind kind)
    {
        // Lets go of the former manager before its runtime ends. The new host below keeps earlier
        // toasts and saved values out of the next round.
        metas = nullptr;
        host = std::make_shared<NotingHost>();
        settings.device = DeviceFacts::of(kind);
        restart();
        // Made for every kind so that the pointer can be used, but offered only on Android.
        // BlackBerry and Desktop get neither service.
        playGames = make<LocalPlayGames>();
        if (kind == DeviceKind::Android)
            runtime().outside().provide<PlayGames>(playGames);
        if (kind == DeviceKind::Ios)
            runtime().outside().provide<GameCenter>(make<LocalGameCenter>());
        // Comes last, when the device is set and its service is in place.
        startLocal();
    }

    void signIn()
    {
        service().signIn();
        step(2);
        // Drops the calls made by signing in, so a test sees only what follows.
        takeCalls();
    }

    static void failEveryCall()
    {
        // Both services are set, so the helper works whichever platform is running.
        for (const char* name : {"playGames", "gameCenter"})
            runtime().state<Conducts>().set(name, "", Conduct::Fail);
    }

    static PlayGamesAchievement counted(const char* id, int steps, int total)
    {
        PlayGamesAchievement record;
        record.id = id;
        record.type = PlayGamesAchievement::TYPE_INCREMENTAL;
        record.currentSteps = steps;
        record.totalSteps = total;
        return record;
    }

    static GameService& service() { return GameService::getInstance(); }

    Ref<LocalPlayGames> playGames;
};

TEST_F(GameServiceTest, WithNobodySignedInTheToastComesAtOnceAndNothingIsSent)
{
    using enum DeviceKind;
    for (const DeviceKind kind : {Android, Ios, BlackBerry, Desktop}) {
        startOn(kind);
        metas->updateStat("highscore", 500);
        service().submitScore(500);
        EXPECT_THAT(host->toasts, ElementsAre("BEST"));
        EXPECT_THAT(takeCalls(), IsEmpty());
        // Availability depends on the kind of device and not on a player: it is true here with
        // nobody signed in.
        EXPECT_EQ(GameService::isAvailable(), kind != Desktop);
    }
}

TEST_F(GameServiceTest, ASignedInPlayerGetsTheToastOnlyWhenTheReportFails)
{
    for (const auto& [kind, report, score] :
         {std::tuple{DeviceKind::Android, R"(unlock["gBest"])", R"(submitScore["Highscores",7])"},
          {DeviceKind::Ios, R"(reportAchievement["BEST",100,true])", R"(reportScore["Highscores",7])"}}) {
        for (const bool fails : {false, true}) {
            startOn(kind);
            signIn();
            EXPECT_TRUE(service().isAuthenticated());
            // The failure starts only after signing in; set earlier, it would leave nobody signed
            // in and the toast would come at once.
            if (fails)
                failEveryCall();
            metas->updateStat("highscore", 500);
            EXPECT_THAT(takeCalls(), Contains(report));
            // The toast waits for the outcome of the report, which arrives within the next two
            // frames.
            EXPECT_THAT(host->toasts, IsEmpty());
            step(2);
            EXPECT_EQ(host->toasts, fails ? Lines{"BEST"} : Lines{}) << report;

            service().submitScore(7);
            EXPECT_THAT(takeCalls(), ElementsAre(score));
        }
    }
}

TEST_F(GameServiceTest, AFailedSignInIsAnnouncedOnce)
{
    for (const DeviceKind kind : {DeviceKind::Android, DeviceKind::Ios, DeviceKind::Desktop}) {
        startOn(kind);
        failEveryCall();
        int errors = 0;
        service().addEventListener(GameServiceEvent::LOGGED_IN_ERROR, {nullptr, [&errors] { ++errors; }});
        signIn();
        // A desktop has no service that could fail, yet it must announce the error as well.
        EXPECT_EQ(errors, 1);
        EXPECT_FALSE(service().isAuthenticated());
    }
}

TEST_F(GameServiceTest, TheLatestOperationTakesTheNextAnswer)
{
    startOn(DeviceKind::Android);
    signIn();
    Lines answers;
    const auto note = [&answers](const Value& params) { answers.push_back(params.toString()); };
    // Both operations start before either is answered. The second takes the place of the first, so
    // the first one's callback never runs.
    service().completeAchievement(*metas->getListAchievements()[0], note, {}, "first");
    service().completeAchievement(*metas->getListAchievements()[1], note, {}, "second");
    step(2);
    EXPECT_THAT(answers, ElementsAre("second"));
}

TEST_F(GameServiceTest, PlayGamesProgressIsMergedAndOnlyWhatIsNewIsSent)
{
    startOn(DeviceKind::Android);
    PlayGamesAchievement unlocked;
    unlocked.id = "gBest";
    unlocked.state = PlayGamesAchievement::STATE_UNLOCKED;
    // MANY needs 200 tricks, so 100 of 200 steps give 100. The steps of gBoth belong to an
    // achievement with several conditions and cannot be credited to one statistic, so scores stays
    // 0.
    playGames->setRecords({unlocked, counted("gMany", 100, 200), counted("gBoth", 1, 2)});
    signIn();
    EXPECT_EQ(stat("tricks"), 100);
    EXPECT_EQ(stat("highscore"), 500);
    EXPECT_EQ(stat("scores"), 0);
    // Merging changes the values in memory only: nothing is saved and no medal is won until the
    // next update.
    EXPECT_EQ(savedText("tricks"), "0");
    EXPECT_FALSE(isWon("BEST"));

    // The increment carries the 20 just added, not the new total. The same update finds the merged
    // highscore of 500 and unlocks BEST, and the second one does not unlock it again.
    metas->updateStat("tricks", 20);
    metas->updateStat("tricks", 0);
    EXPECT_THAT(takeCalls(),
                ElementsAre(R"(increment["gMany",20])", R"(unlock["gBest"])", R"(increment["gMany",0])"));
    EXPECT_EQ(savedText("highscore"), "500");
}

TEST_F(GameServiceTest, AMergeScalesTheStepsAndOnlyRaises)
{
    // The share is scaled to the 200 tricks of MANY and rounded down: 1 of 3 gives 66. 1 of 100
    // gives 2, which is below the 10 already there and changes nothing. A total of 0 must not be
    // divided by.
    for (const auto& [steps, total, expected] :
         {std::tuple{1, 3, 66}, {1, 100, 10}, {5, 0, 10}, {0, 0, 10}}) {
        startOn(DeviceKind::Android);
        metas->updateStat("tricks", 10);
        playGames->setRecords({counted("gMany", steps, total)});
        signIn();
        EXPECT_EQ(stat("tricks"), expected) << steps << " of " << total;
    }
}

TEST_F(GameServiceTest, GameCenterGetsProgressAsAFraction)
{
    startOn(DeviceKind::Ios);
    signIn();
    // 50 of 200 tricks is 0.25, and false says that the achievement is not complete.
    metas->updateStat("tricks", 50);
    EXPECT_THAT(takeCalls(), ElementsAre(R"(reportAchievement["MANY",0.25,false])"));
    step();
    service().loadAchievements({}, {});
    step();
    // The loaded list is read from the Game Center class itself; the cast to a reference throws if
    // another service is running.
    const auto& loaded = dynamic_cast<GameCenterMgr&>(service()).loadedAchievements();
    ASSERT_EQ(loaded.size(), 1U);
    EXPECT_EQ(loaded[0].value, 0.25);
}

} // namespace
} // namespace glisk
