/*
 * Checks the statistics, the achievements won from them and the manager that saves and reports
 * both. A VeskaStat changes by the rule of its type, a condition turns its value into a
 * completion, and MetasMgr passes the results to the host, which notes them. Calling startLocal()
 * again with the same host acts as the next start of the game, working from what was saved. The
 * saved values come with a check value in host->saved.secure that has to match them then.
 */
#include "runtime/core/Error.hpp"
#include "runtime/io/Digest.hpp"
#include "runtime/outside/QuarnelPortal.hpp"
#include "services/achievements/MetasTest.hpp"
#include "services/viral/FacebookStream.hpp"

#include <climits>

namespace glisk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(VeskaStatTest, EachTypeHasItsOwnIdeaOfAChange)
{
    VeskaStat total("a", "ADD");
    // A total reports a change even when 0 is added, whereas a record does so only for a higher
    // value.
    EXPECT_TRUE(total.update(0));
    VeskaStat record("m", "MAX");
    EXPECT_TRUE(record.update(3));
    EXPECT_FALSE(record.update(3));
    EXPECT_FALSE(record.setTo(2));
    EXPECT_EQ(VeskaStat::sortByValue(total, record), -1);

    VeskaStat hits("h", "MAP");
    for (const char* key : {"a", "a", "b"})
        hits.update(key);
    // A map counts by key, here a twice and b once, so it has no use for a bare number and its sum
    // stays 3.
    EXPECT_FALSE(hits.setTo(9));
    EXPECT_EQ(hits.getSumValue(), 3);
    EXPECT_EQ(hits.getSumValue(true), 2);
    EXPECT_EQ(VeskaStat::sortByValue(hits, record), 0);

    EXPECT_THROW(VeskaStat("x", "SUM"), Error);
}

TEST(VeskaStatTest, CompletionIsRoundedDownAndBounded)
{
    // 29 of 100 gives 28 because 0.29 * 100 falls just under 29 in floating point and is cut off.
    // Progress that has begun shows at least 1, as for 1 of 1000, and negative values show 0. A
    // threshold of 0 counts as complete. The step never exceeds the threshold, so 150 of 100 gives
    // 100.
    const struct
    {
        int value, threshold, completion, step;
    } cases[] = {{29, 100, 28, 29}, {29, 50, 57, 29}, {1, 1000, 1, 1},      {0, 100, 0, 0},
                 {-4, 100, 0, 0},   {5, 0, 100, 0},   {INT_MAX, 1, 100, 1}, {150, 100, 100, 100}};
    for (const auto& [value, threshold, completion, step] : cases) {
        VeskaStat stat("a", "ADD");
        stat.update(value);
        const VeskaAchievementsCondition condition("a", threshold);
        EXPECT_EQ(condition.getCompletion(&stat), completion) << value << " of " << threshold;
        EXPECT_EQ(condition.getStep(&stat), step) << value << " of " << threshold;
    }
}

TEST_F(MetasTest, AMedalIsAnnouncedOnceInPlayAndWonAgainInSilenceAtEachStart)
{
    startLocal();
    metas->updateStat("highscore", 500);
    metas->updateStat("highscore", 400);
    metas->updateStat("highscore", 600);
    metas->updateStat("undeclared", 1);
    // 600 raises the record once more, but BEST was won at 500 and is not announced again.
    EXPECT_THAT(host->toasts, ElementsAre("BEST"));
    EXPECT_THAT(
        std::exchange(host->notes, {}),
        ElementsAre("track stats highscore 500", "track achievements BEST 0", "track stats highscore 600"));
    EXPECT_EQ(host->profileUpdates, 3);

    // BEST is won anew from the saved 600: its credit is given, but the toast count stays at the 1
    // of the first start.
    startLocal();
    EXPECT_TRUE(isWon("BEST"));
    EXPECT_FALSE(isWon("NEVER"));
    EXPECT_THAT(host->notes, ElementsAre("credit 5"));
    EXPECT_EQ(host->toasts.size(), 1U);
}

TEST_F(MetasTest, SeveralConditionsAreAveragedAndSurviveARestart)
{
    startLocal();
    for (const char* key : {"a", "a", "<b>"})
        metas->updateStat("seen", key);
    metas->updateStat("scores", 1);
    // Turns the saved tree into text and back, as a file would, so the key <b> has to survive as
    // text and not as an element.
    host->saved.metas = XmlDocument::parse(host->saved.metas->toString());
    startLocal();
    EXPECT_EQ(metas->getStat("seen")->getValue(), Value::map({{"a", 2}, {"<b>", 1}}));
    EXPECT_EQ(metas->getCompletion("BOTH"), 26);
    EXPECT_EQ(metas->getStep("BOTH"), 3);

    metas->updateStat("scores", 5000);
    EXPECT_FALSE(isWon("BOTH"));
    // 5001 from scores and 2 from seen. A large value for one condition does not make up for the
    // other, so BOTH is still not won.
    EXPECT_EQ(metas->getCurValue("BOTH"), 5003);
}

TEST_F(MetasTest, ATotalWrapsAsTheCheckSumDoes)
{
    startLocal();
    // INT_MAX + 2 wraps to -2147483647. Adding the -5 of tricks wraps once more, to 2147483644,
    // the number in the check value. Value and sum must wrap alike, or the next start would refuse
    // the record.
    metas->updateStat("scores", INT_MAX);
    metas->updateStat("scores", 2);
    metas->updateStat("tricks", -5);
    EXPECT_EQ(savedText("scores"), "-2147483647");
    EXPECT_EQ(host->saved.secure, digest::md5("key2147483644"));
    startLocal();
    EXPECT_EQ(stat("scores"), INT_MIN + 1);
}

TEST_F(MetasTest, TheCheckValueCoversEverySavedElement)
{
    // The sum is 7 - 10 + 0 = -3: retired counts although it is no longer declared, and text that
    // is no number counts as 0.
    const auto saved =
        XmlDocument::parse("<metas><tricks>7</tricks><retired>-10</retired><scores>x</scores></metas>");
    host->saved = {saved, digest::md5("key-3")};
    startLocal();
    EXPECT_EQ(stat("tricks"), 7);
    EXPECT_EQ(savedText("retired"), "");

    // 7 would be the sum without retired. It is refused, and everything starts again from 0 with a
    // matching check value.
    host->saved = {saved, digest::md5("key7")};
    startLocal();
    EXPECT_EQ(stat("tricks"), 0);
    EXPECT_TRUE(log.contains("MetasMgr::getLocalMetas:SecurityError"));
    EXPECT_EQ(host->saved.secure, digest::md5("key0"));
}

TEST_F(MetasTest, DialogsAndPostsArePaced)
{
    startLocal();
    std::string dialogs;
    std::string offers;
    // Asking is what moves the counters on: the dialog is due at the seventh time, the offers at
    // every fourth.
    for (int game = 0; game < 8; ++game) {
        dialogs += metas->askDisplayAdditionalDialog() ? 'Y' : '.';
        offers += metas->askDisplayOffers() ? 'Y' : '.';
    }
    EXPECT_EQ(dialogs, "......Y.");
    EXPECT_EQ(offers, "...Y...Y");

    metas->updateStat("highscore", 500);
    // The new record is worth a post once, which also sets games_no_publish back to 0. Asked
    // again, the manager falls back on another post, and after the next game has started it has
    // none.
    EXPECT_EQ(metas->getGameEndedStream()->getCode(), "score");
    EXPECT_EQ(savedText("games_no_publish"), "0");
    EXPECT_EQ(metas->getGameEndedStream()->getCode(), "P");
    metas->gameStarted();
    EXPECT_EQ(metas->getGameEndedStream(), nullptr);
    EXPECT_EQ(stat("games_no_publish"), 1);
    EXPECT_EQ(metas->getAndFlushMapWinAndUse(), Value::map());
}

TEST_F(MetasTest, RemoteModeKeepsOneUpdateInFlightAndLosesNone)
{
    metas = make<MetasMgr>(host);
    metas->initializeVeskaRemote(
        *description(),
        json::decode(R"({"stats":{"tricks":10,"highscore":900},"achievements":{"BEST":true}})"));
    // The server already lists BEST as won, so no credit is given, unlike at a local start.
    EXPECT_THAT(host->notes, IsEmpty());
    for (int i = 0; i < 3; ++i)
        metas->updateStat("tricks", 1);
    EXPECT_THAT(host->notes, ElementsAre("use tricks", "use tricks", "use tricks"));
    EXPECT_EQ(host->sent.size(), 1U);

    // The callback is moved out before it runs, because running it may send the next update and
    // store a new callback in its place. The first answer sends what piled up, 10 + 3 = 13; the
    // second finds nothing left, so the count stays at 2.
    std::exchange(host->answer, {})();
    std::exchange(host->answer, {})();
    ASSERT_EQ(host->sent.size(), 2U);
    EXPECT_EQ(host->sent[1]["stats"]["tricks"], 13);
    EXPECT_EQ(host->sent[1]["achievements"], Value::list({"BEST"}));
    EXPECT_EQ(savedText("tricks"), "10");
    // The map holds the amount added, 3 and not 13, and reading it empties it.
    EXPECT_EQ(metas->getAndFlushMapWinAndUse(), Value::map({{"tricks", 3}}));
    EXPECT_EQ(metas->getAndFlushMapWinAndUse(), Value::map());
}

TEST_F(MetasTest, PortalModeSavesAndSubmits)
{
    struct Portal : QuarnelPortal
    {
        void submitStat(const std::string& id, int value) override { got.set(id, value); }
        Value got;
    };
    struct PortalMetas : MetasMgr
    {
        using MetasMgr::MetasMgr;
        using MetasMgr::setMode;
    };
    const auto portal = std::make_shared<Portal>();
    runtime().outside().provide<QuarnelPortal>(portal);
    const auto manager = make<PortalMetas>(host);
    manager->initializeVeskaLocale(*description());
    // Made before the mode changes, so it must not reach the portal. The later update both reaches
    // it and is saved.
    manager->updateStat("scores", 1);
    manager->setMode(MetasMgr::MODE_QUARNEL);
    manager->updateStat("tricks", 4);
    EXPECT_EQ(portal->got, Value::map({{"tricks", 4}}));
    EXPECT_EQ(savedText("tricks"), "4");
}

} // namespace
} // namespace glisk
