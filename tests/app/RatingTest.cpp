/*
 * Checks when the rating prompt comes up and what each answer does to later prompts. ask() reports
 * whether a prompt was shown, and endings counts how often the callback that lets the game go on
 * has run. endGames() joins both into a string with one character a game, so that a whole launch
 * can be compared at once.
 */
#include "app/AppTest.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/outside/OutsideServices.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/achievements/MetasMgr.hpp"
#include "services/veska/rating/RatingMgr.hpp"

#include <gmock/gmock.h>

namespace glisk {
namespace {

class RatingTest : public AppTest
{
protected:
    bool ask(bool force = false)
    {
        return RatingMgr::getInstance().showRatingPopup([this] { ++endings; }, force);
    }

    /// Ends that many games, gives the answer to each prompt, and marks those that had one.
    std::string endGames(int games, std::string_view answer)
    {
        std::string prompts;
        for (int game = 0; game < games; ++game) {
            VeskaLoader::getInstance().metasMgr->gameEnded();
            prompts += ask() ? 'R' : '.';
            if (prompts.back() == 'R')
                click(answer);
        }
        return prompts;
    }

    int endings = 0;
};

TEST_F(RatingTest, LaterAsksAgainInAnotherLaunch)
{
    startToMenu();
    // The second game brings the prompt, and after "later" this launch asks no more. The next
    // launch asks at its third game. Eight games give two endings, so the callback does not run
    // for games without a prompt.
    EXPECT_EQ(endGames(5, "rateLater"), ".R...");
    startToMenu();
    EXPECT_EQ(endGames(3, "rateLater"), "..R");
    EXPECT_EQ(endings, 2);
}

class FinalAnswerTest : public RatingTest, public testing::WithParamInterface<const char*>
{};

TEST_P(FinalAnswerTest, IsRemembered)
{
    startToMenu();
    EXPECT_EQ(endGames(2, GetParam()), ".R");
    // The comparison gives 1 for rateNow and 0 for rateNever, the number of times the store must
    // open. The string_view makes it compare text and not pointers.
    EXPECT_EQ(std::ranges::count(takeCalls(), "rating.openStore []"),
              std::string_view(GetParam()) == "rateNow");
    startToMenu();
    EXPECT_EQ(endGames(6, GetParam()), "......");
    EXPECT_EQ(endings, 1);
}

INSTANTIATE_TEST_SUITE_P(Rating, FinalAnswerTest, testing::Values("rateNow", "rateNever"));

TEST_F(RatingTest, TheDialogSpeaksTheDevicesLanguageAndBlocksTheGame)
{
    options.language = "fr";
    options.device = DeviceKind::Ios;
    startToMenu();
    // Forcing skips the wait for enough games, so the prompt comes in a fresh launch.
    ASSERT_TRUE(ask(true));
    step(10);
    EXPECT_THAT(textOf("RatingDialog"), testing::AllOf(testing::HasSubstr("sur l’App Store"),
                                                       testing::HasSubstr("Simulation locale")));
    EXPECT_FALSE(isReachable(*shown("btnCredits")));
    EXPECT_EQ(endings, 0);
    click("rateLater");
    EXPECT_TRUE(isReachable(*shown("btnCredits")));
}

TEST_F(RatingTest, FailingToShowCountsAsCancelled)
{
    struct BrokenRating : AppRating
    {
        void setStoreIds(const std::string&, const std::string&) override {}
        void setDebugMode(bool) override {}
        void setTexts(Texts) override {}
        void setListener(std::function<void(Outcome)>) override {}
        // Stands for a dialog that throws at once, while the other fault is a service that reports
        // failure.
        void show() override { throw Error("no window"); }
    };
    const std::function<void()> faults[] = {
        [] { tell("rating", "show", Conduct::Fail); },
        [] { runtime().outside().provide<AppRating>(std::make_shared<BrokenRating>()); }};
    for (const auto& fault : faults) {
        startToMenu(fault);
        EXPECT_TRUE(ask(true));
        step(5);
        // The callback must run exactly once, or the player would be stuck behind a prompt that is
        // not there. The exchange resets the count for the next fault.
        EXPECT_EQ(std::exchange(endings, 0), 1);
        EXPECT_FALSE(shown("rateNow"));
    }
}

TEST_F(RatingTest, ADeviceWithNoDialogNeverAsks)
{
    options.device = DeviceKind::BlackBerry;
    startToMenu();
    EXPECT_EQ(endGames(2, "rateLater"), "..");
    // Even a forced request is refused. The callback does not run either, so the caller has to go
    // on by itself when it gets false.
    EXPECT_FALSE(ask(true));
    EXPECT_EQ(endings, 0);
}

} // namespace
} // namespace glisk
