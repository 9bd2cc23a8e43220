/*
 * Tests the score board with its two tabs, one for friends and one for all players, its pages of
 * six lines, and the pop-ups that follow when it closes. Scores are posted by starting the app as
 * one player after another and ending a run; they outlive each restart, so a test builds up its
 * ranking that way. Whatever changes the page is followed by a wait for the board, because lines
 * and pictures arrive from a server that can be told to fail or stay silent.
 */
#include "app/RoadTest.hpp"
#include "drive/RunPlayer.hpp"
#include "framework/gui/GUIDispatcher.hpp"
#include "framework/gui/UIButton.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/display/MovieClip.hpp"
#include "services/veska/events/VeskaScoresEvent.hpp"
#include "services/veska/pelmo/HighScorePlayerLine.hpp"

#include <gmock/gmock.h>

namespace glisk {
namespace {

using testing::Each;
using testing::ElementsAre;

// What an unused line reads as once lines() has turned its special blanks and line breaks into
// plain ones.
constexpr const char* EMPTY = "... 0 pts";

class FriendsBoardTest : public RoadTest
{
protected:
    // Restarts the app as the player and leaves the board open on the page that holds the new
    // score.
    void post(const std::string& player, int score)
    {
        startAs(player);
        endRunWith(score);
        click("btnConnect");
        waitForBoard();
    }

    void use(const std::string& control)
    {
        click(control);
        waitForBoard();
    }

    // The index is a place on the page from 0 to 5, not a rank: the seventh player stands at index
    // 0 of the second page.
    static Ref<HighScorePlayerLine> line(int index)
    {
        return as<HighScorePlayerLine>(shown(fmt::format("score{}_mc", index)));
    }

    std::vector<std::string> lines()
    {
        std::vector<std::string> all;
        for (int index = 0; index < 6; ++index) {
            // The unit keeps to its number with a no-break space.
            const std::string shown = text::replaceAll(textOf(line(index)->name()), "\u00A0", " ");
            all.push_back(text::replaceAll(shown, "\n", " "));
        }
        return all;
    }

    // The holder's first child is a bitmap only once the picture has come; with anything else
    // there the cast gives null.
    static bool hasAvatar(int index)
    {
        const auto holder = line(index)->view()->get<UIStateContener>("mcPicture");
        return as<Bitmap>(holder->view()->getChildAt(0)) != nullptr;
    }

    // Names come back in the fixed order of this list, which the expectations must follow. Each
    // control has to be on the screen even when it is locked, since the result of shown is used
    // unchecked.
    static std::vector<std::string> usableControls()
    {
        std::vector<std::string> names;
        for (const char* name : {"fb_mc", "all_mc", "player_mc", "me_mc", "prev_mc", "next_mc", "exit_btn"}) {
            if (isReachable(*shown(name)))
                names.push_back(name);
        }
        return names;
    }
};

TEST_F(FriendsBoardTest, ARunLeadsPastTheBoardAndTheMedalsToAnAdvertisementThenToTheRatingPrompt)
{
    startAs("Ada");
    click("btnPlay");
    // One jump with tricks earns a score above zero, and idling through the rest brings the run to
    // its end.
    RunPlayer(*app).playJumps(1);
    RunPlayer(*app, RunPlayer::Style::Idle).playRun();
    click("btnConnect", TIME_OUT);
    waitForBoard();
    const int score = stat(MetasMgr::HIGHSCORE);
    const std::string ada = fmt::format("1 Ada {} pts", score);
    EXPECT_GT(score, 0);
    EXPECT_THAT(lines(), ElementsAre(ada, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY));
    EXPECT_EQ(line(0)->getStateToString(), "player");
    // The picture comes later than the text of the line, so it gets up to ten more steps.
    EXPECT_TRUE(app->stepUntil([] { return hasAvatar(0); }, 10));
    close(BOARD);
    close(MEDALS);
    click("adClose");

    // Connected by now, and a worse score leaves the better one on the board.
    click("btnPlay");
    RunPlayer(*app, RunPlayer::Style::Idle).playRun();
    waitForBoard();
    EXPECT_EQ(lines()[0], ada);
    close(BOARD);
    close(MEDALS);
    click("rateLater");
    waitFor("btnPlay");
    EXPECT_FALSE(shown("adClose"));
}

TEST_F(FriendsBoardTest, ASecondPlayerSeesBothAndTheFirstIsRemembered)
{
    post("Ada", 900);
    // The name holds a tag and markup to show that it is printed as typed. Posted second but with
    // the higher score, it pushes the first player down to rank 2.
    post("#name# <b>", 1200);
    EXPECT_THAT(lines(), ElementsAre("1 #name# <b> 1200 pts", "2 Ada 900 pts", EMPTY, EMPTY, EMPTY, EMPTY));

    startAs("Ada");
    click("btnHigh");
    waitForBoard();
    EXPECT_EQ(line(0)->getStateToString(), "normal");
    EXPECT_EQ(line(1)->getStateToString(), "player");
    close(BOARD);
    click("rateLater");
    waitFor("btnPlay");
    EXPECT_FALSE(shown("adClose")) << "no advertisement follows the board alone";
}

TEST_F(FriendsBoardTest, PagesAndJumpsOnBothTabs)
{
    // The scores run from 100 for P1 to 600 for P6, so the ranking is the reverse of the order of
    // posting.
    for (int number = 1; number <= 6; ++number)
        post(fmt::format("P{}", number), number * 100);
    EXPECT_THAT(usableControls(), ElementsAre("all_mc", "exit_btn")) << "six players make one page";

    post("Ada", 50);
    EXPECT_THAT(lines(), ElementsAre("7 Ada 50 pts", EMPTY, EMPTY, EMPTY, EMPTY, EMPTY));
    // The board opened on the player's own page, the last one, so neither me_mc nor next_mc has
    // anywhere to lead. On the first page it is player_mc and prev_mc that are locked.
    EXPECT_THAT(usableControls(), ElementsAre("all_mc", "player_mc", "prev_mc", "exit_btn"));
    use("prev_mc");
    EXPECT_THAT(lines(), ElementsAre("1 P6 600 pts", "2 P5 500 pts", "3 P4 400 pts", "4 P3 300 pts",
                                     "5 P2 200 pts", "6 P1 100 pts"));
    EXPECT_THAT(usableControls(), ElementsAre("all_mc", "me_mc", "next_mc", "exit_btn"));
    EXPECT_TRUE(app->stepUntil([] { return hasAvatar(0) && hasAvatar(5); }, 20));
    use("next_mc");
    EXPECT_EQ(lines()[0], "7 Ada 50 pts");
    // The sixth line had a picture on the full page and must lose it on a page with one player.
    EXPECT_FALSE(hasAvatar(5));
    use("player_mc");
    EXPECT_EQ(lines()[0], "1 P6 600 pts");
    use("me_mc");
    EXPECT_EQ(lines()[0], "7 Ada 50 pts");

    // With no friends to be had, the two tabs differ.
    startAs("Ada");
    // Told after the start and before the board opens, so only the friends' list is lost. The
    // friends' tab then ranks the player first and alone, the other tab still seventh.
    tell("facebook", "friendsWhoPlay", Conduct::Fail);
    click("btnHigh");
    waitForBoard();
    EXPECT_THAT(lines(), ElementsAre("1 Ada 50 pts", EMPTY, EMPTY, EMPTY, EMPTY, EMPTY));
    use("all_mc");
    EXPECT_EQ(lines()[0], "7 Ada 50 pts");
    EXPECT_THAT(usableControls(), ElementsAre("fb_mc", "player_mc", "prev_mc", "exit_btn"));
    use("fb_mc");
    EXPECT_EQ(lines()[0], "1 Ada 50 pts");
}

TEST_F(FriendsBoardTest, ClosingItWhileItWaitsFreesTheServerForTheNextCall)
{
    post("Ada", 100);
    tell("server", "GetScores", Conduct::Silent);
    click("all_mc");
    EXPECT_THAT(lines(), Each(EMPTY));
    EXPECT_THAT(usableControls(), ElementsAre("exit_btn"));
    ASSERT_TRUE(pressOnToMenu());

    tell("server", "GetScores", Conduct::Answer);
    endRunWith(200);
    // The short limit of 25 frames is the point: an abandoned call that still held the line would
    // keep the board from opening in time.
    waitFor("fb_mc", 25);
    waitForBoard();
    EXPECT_EQ(lines()[0], "1 Ada 200 pts");
}

TEST_F(FriendsBoardTest, APageThatFailsKeepsTheSpinnerTurningAndSoonSaysSo)
{
    post("Ada", 100);
    tell("server", "GetScores", Conduct::Fail);
    click("all_mc");
    const auto spinner = as<MovieClip>(as<Sprite>(shown("load_mc"))->children().back());
    const int frame = spinner->currentFrame();
    step(5);
    EXPECT_NE(spinner->currentFrame(), frame);
    EXPECT_EQ(textOf("load_mc"), "");
    waitFor("mcLate");
    step(25);
    EXPECT_THAT(textOf("load_mc"), testing::HasSubstr("try again later"));
    EXPECT_THAT(usableControls(), ElementsAre("exit_btn"));

    tell("server", "GetScores", Conduct::Answer);
    // The server has to answer again before this event is sent. The late notice goes at once,
    // without a step, and the page then loads.
    GUIDispatcher::getInstance().dispatchEvent(VeskaScoresEvent(VeskaScoresEvent::INIT_FINISH));
    EXPECT_FALSE(shown("mcLate"));
    waitForBoard();
    EXPECT_EQ(lines()[0], "1 Ada 100 pts");
}

TEST_F(FriendsBoardTest, ALineCanOfferAChallenge)
{
    post("Ada", 100);
    // With one player on the board the second line is empty, so its challenge is set up by hand.
    // The button passed to disableDefi below is simply one at hand to be locked.
    line(1)->setState(HighScorePlayerLine::STATE_DEFI);
    line(1)->fillInvitPlayer("7", "Bob");
    EXPECT_THAT(lines()[1], testing::StartsWith("Bob"));

    const auto button = as<UIButton>(shown("all_mc"));
    line(1)->disableDefi(*button);
    EXPECT_FALSE(isReachable(*button));
}

} // namespace
} // namespace glisk
