/*
 * Checks how the browser edition turns scores, runs and updates into wins. Several tests write
 * their own rules to an XML file and start the game on it; the others start without one. A win is
 * credited to the profile and queued as a notification, and the banner follows as the queue is
 * shown, so the tests let the queue run dry before they compare it. The longest test also logs in
 * again, to tell what the server keeps from what the game showed.
 */
#include "app/BrowserTest.hpp"
#include "drive/RunPlayer.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/io/Transfers.hpp"
#include "runtime/outside/OutsideServices.hpp"
#include "services/veska/VeskaWinDatas.hpp"
#include "services/veska/achievements/MetasMgr.hpp"

#include <gmock/gmock.h>

namespace glisk {
namespace {

using testing::ElementsAre;

class BrowserWinsTest : public BrowserTest
{
protected:
    // Takes the place of startToMenu(), since the options have to be set before the game starts.
    // The shared rules put the level thresholds at 100, 300 and 600 points and the energy limit at
    // 100, so a start at 40 leaves room for a win to show.
    void startWithWins(const std::string& wins)
    {
        dataDir.write("wins.xml", R"(<w><vars><xp><levels>100,300,600</levels></xp>
            <energy><max><l max="max">100</l></max></energy></vars><win>)" +
                                      wins + "</win></w>");
        options.parameters.set("winAndUseDatas", dataDir.path() + "/wins.xml");
        options.parameters.set("startingEnergy", "40");
        startToMenu([this] { runtime().state<Transfers>().allowFolder(dataDir.path()); });
    }

    static Sprite& layer() { return *shown("notifMgr")->asSprite(); }

    /// Watches until the queue has run dry, and answers what was shown, as "WinZots +5".
    std::vector<std::string> watchWins()
    {
        std::vector<std::string> seen;
        // The loop ends at the first moment the layer is empty, so a queued win has to be in place
        // by the time the one before it has left.
        while (layer().numChildren() > 0) {
            EXPECT_EQ(layer().numChildren(), 1);
            const auto win = layer().getChildAt(0);
            // A class name without a package works too: rfind() gives npos, and npos + 1 wraps to
            // 0, which keeps the whole name.
            seen.push_back(win->className().substr(win->className().rfind('.') + 1) + " " +
                           textOf("notifMgr/txtValue"));
            // A win that stayed put would keep the loop going without end; the exception ends the
            // test and names the culprit.
            if (!app->stepUntil([&] { return !win->parent(); }, PATIENCE))
                throw std::runtime_error(seen.back() + " holds the queue");
        }
        return seen;
    }
};

TEST_F(BrowserWinsTest, AScoresWinsWaitForTheFocusAndReachTheBannerInTurn)
{
    // Four tricks at 2 give 8 energy. For zots, 4 × 3 is 12, and a score of 1000 is still on the
    // rung up to 1000 for 10 more, which makes 22. Experience is 4 × 50 plus 150, so 350: past 100
    // and 300, short of 600. The falls have no rule here and win nothing.
    startWithWins(R"(<energy><score><stats><tricks>2</tricks></stats></score></energy>
        <zots><score><stats><tricks>3</tricks></stats><points><p max="1000">10</p></points></score></zots>
        <xp><score><stats><tricks>50</tricks></stats><points><p max="max">150</p></points></score></xp>)");
    profile().updateScore(veska().makeScore(1000), Value::map({{"tricks", 4}, {"falls", 9}}));
    step(10);
    // The wins wait for openGame(): ten steps on, the layer is still empty and the banner has its
    // starting balance.
    EXPECT_EQ(layer().numChildren(), 0);
    EXPECT_EQ(bannerZots(), 150);

    veska().openGame();
    // Two thresholds are passed, for one level notification and one cash.
    EXPECT_THAT(watchWins(), ElementsAre("WinEnergy +8", "WinZots +22", "WinXPPoints +350", "WinXPLevel +1",
                                         "WinCash +1"));
    EXPECT_EQ(std::tuple(bannerEnergy(), bannerZots(), bannerCash(), textOf("txtLevel")),
              std::tuple(48, 172, 11, "Level 3"));
    EXPECT_EQ(profile().score()->score(), 1000);
}

TEST_F(BrowserWinsTest, ALadderGivesTheFirstRungThatReachesTheScore)
{
    startWithWins(R"(<zots><score><points><p max="1000">1</p><p max="5000">20</p></points></score>
        <identifier><bonus>300</bonus><bonus>4000</bonus></identifier></zots>)");
    // A rung's max is inclusive: 1000 takes the first, 1001 the second. Beyond the last rung, or
    // below zero, nothing is won and nothing is queued, so these four scores leave two
    // notifications.
    for (const auto& [score, zots] : {std::pair(1000, 1), {1001, 20}, {9999, 0}, {-1, 0}}) {
        profile().setZots(0);
        profile().win("score", {}, score);
        EXPECT_EQ(profile().zots(), zots) << score;
    }
    // Both bonus entries answer the one update and are added up, 300 + 4000, into a single
    // notification.
    profile().update("identifier", "bonus");
    EXPECT_THAT(watchWins(), ElementsAre("WinZots +1", "WinZots +20", "WinZots +4300"));
}

TEST_F(BrowserWinsTest, ARunWinsItsItemsAndNoPictureHoldsTheQueue)
{
    startWithWins(R"(<items><stats><games_played>energy_medium</games_played>
        <games_played>missing.png</games_played><games_played>silent.png</games_played>
        <games_played>../shop.xml</games_played></stats></items>)");
    // This picture neither arrives nor fails, and the queue has to get past it as well.
    tell("server", "thumbs/silent.png", Conduct::Silent);
    takeCalls();
    click("btnPlay");
    waitFor("WinGeneric/mcView/Bitmap");
    EXPECT_EQ(watchWins().size(), 4U);
    // An item is won even when its picture can't be had.
    EXPECT_TRUE(profile().hasItem("missing.png"));
    EXPECT_THAT(takeCalls(), testing::Not(testing::Contains(testing::HasSubstr("shop.xml"))));
}

// The game credits a medal's zots as its toast shows, and a bar for each run that ends. The server can tell
// the bar and the medals on the best score from the score alone; the zots of the others go at the next login.
TEST_F(BrowserWinsTest, ANewLoginKeepsTheBarOfEachRunAndTheMedalsOnTheBestScore)
{
    const std::set<std::string> table = {
        "Init",         "SetScore",  "GetScores", "BuyItemWithZots", "BuyItemWithCash",  "UseItem",
        "GetStock",     "GetNbCash", "Code",      "RegisterGifts",   "ValidSlotMachine", "SetSoundSetting",
        "UpdateRecords"};
    struct Run
    {
        int tricksPerJump;
        int shownZots;
        // The next run builds on this balance: the second begins at 155, not at the 175 shown
        // after the first.
        int keptZots;
    };
    // 25000_SCORE, TRICK_BACKFLIP, 6_NO_FALLS and 8_NO_FALLS; then 150000_SCORE, TRICK_SWIM, 10_NO_FALLS,
    // 50_TRICKS_NO_FALL, LEVEL6 and LEVEL8, the first four won again silently at the start.
    const Run runs[] = {{1, 150 + 25, 150 + 5}, {3, 155 + 65, 155 + 5}};

    startToMenu();
    int bars = 0;
    for (const auto& [tricksPerJump, shownZots, keptZots] : runs) {
        SCOPED_TRACE(tricksPerJump);
        runtime().outside().takeCalls();
        beginRun();
        RunPlayer(*app, RunPlayer::Style::Perfect, tricksPerJump).playRun();
        clickThroughToMenu();
        ++bars;
        EXPECT_EQ(bannerZots(), shownZots);
        EXPECT_EQ(profile().getStockItem("energy_small").nb, bars);
        std::set<std::string> sent;
        for (const OutsideCall& call : runtime().outside().takeCalls()) {
            if (call.service == "server" && call.call != "avatar" &&
                call.call.find_first_of("./") == std::string::npos)
                sent.insert(call.call);
        }
        EXPECT_TRUE(sent.contains("SetScore"));
        // includes() needs both ranges sorted, which std::set provides. An empty set would pass,
        // hence the check for SetScore before it.
        EXPECT_TRUE(std::ranges::includes(table, sent))
            << text::join(std::vector(sent.begin(), sent.end()), " ");

        startToMenu();
        expectAllAsOnTheServer();
        EXPECT_EQ(std::pair(bannerZots(), profile().getStockItem("energy_small").nb),
                  std::pair(keptZots, bars));
    }
}

TEST_F(BrowserWinsTest, AWinRestsBelowTheTopEdgeAndLastsThreeSeconds)
{
    startToMenu();
    veska().addVeskaNotif({VeskaWinDatas::TYPE_ZOTS, 25}, true);
    const auto win = shown("WinZots");
    EXPECT_LE(win->globalBounds().bottom(), 0);
    step(37);
    EXPECT_NEAR(win->y(), 0.75 * win->height(), 0.01);
    EXPECT_EQ(win->x(), 400);
    // After 73 steps in all it is still up; by step 76 it has been taken off.
    step(36);
    EXPECT_TRUE(win->parent());
    step(3);
    EXPECT_FALSE(win->parent());
}

} // namespace
} // namespace glisk
