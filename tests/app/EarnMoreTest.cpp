/*
 * Plays the section where codes, offers and links to other games are found, by clicking its
 * controls and reading pop-ups, balances and the call log. A test tells the server how to behave
 * before the step that calls it. Balances start at 150 and 10, and a restart shows whether a
 * credit outlived the session.
 */
#include "app/SectionsTest.hpp"

namespace glisk {
namespace {

using testing::HasSubstr;
using testing::Not;

using EarnMoreTest = SectionsTest;

TEST_F(EarnMoreTest, ACodePaysOnceAndStaysOutOfEveryTrace)
{
    startToMenu();
    click("pageEarnMore");
    typeCode("POWDER");
    click("btnCode");
    EXPECT_THAT(dismiss("ready"), HasSubstr("50"));
    expectBalances(200, 10);

    // The first code is the one that has just paid 50, so its second use must be refused and leave
    // the balance at 200.
    const std::pair<const char*, const char*> refusals[] = {
        {"POWDER", "already used"}, {"LASTWINTER", "expired"}, {"SLUSH", "doesn’t exist"}};
    for (const auto& [code, reason] : refusals) {
        typeCode(code);
        pressEnter();
        click("states/btnFanPage");
        EXPECT_THAT(dismiss("error"), HasSubstr(reason));
    }
    // The link found in the same log shows that calls are being recorded, without which the
    // absence of the code would prove nothing.
    EXPECT_THAT(callLog(), testing::AllOf(HasSubstr("glisk.example/fans"), Not(HasSubstr("POWDER"))));
    EXPECT_FALSE(log.contains("POWDER"));
    leave(EARN_MORE);

    startToMenu();
    expectAllAsOnTheServer();
    expectBalances(200, 10);
}

TEST_F(EarnMoreTest, TheFieldTakesTwentyCharactersAndIsEmptiedByAClickBesideIt)
{
    startToMenu();
    click("pageEarnMore");
    EXPECT_FALSE(isReachable(*waitFor("btnCode")));
    // Of these 25 letters the field keeps the first twenty, a to t.
    typeCode("abcdefghijklmnopqrstuvwxy");
    EXPECT_EQ(textOf("txtCode"), "abcdefghijklmnopqrst");
    EXPECT_TRUE(isReachable(*shown("btnCode")));
    EXPECT_FALSE(shown("txtPrompt"));

    // One click does two things: it opens the link and, being beside the field, empties it. The
    // prompt then returns and the code button is locked again.
    click("btnFanPage");
    EXPECT_THAT(callLog(), HasSubstr("https://www.glisk.example/fans"));
    EXPECT_EQ(textOf("txtCode"), "");
    EXPECT_FALSE(isReachable(*shown("btnCode")));
    EXPECT_TRUE(shown("txtPrompt"));
}

TEST_F(EarnMoreTest, AFailedCheckHasAWayOutAndALateWinIsStillCredited)
{
    startToMenu();
    click("pageEarnMore");
    tell("server", "Code", Conduct::Fail);
    typeCode("WELCOME");
    pressEnter();
    EXPECT_THAT(dismiss("error"), HasSubstr("could not be reached"));

    // An answer without a status is refused as an unknown status is, with no reason to give.
    tell("server", "Code", Conduct::Garbage);
    typeCode("WELCOME");
    takeCalls();
    pressEnter();
    waitFor("states/error", LONG_WAIT);
    EXPECT_EQ(textOf("txtError"), "");
    EXPECT_THAT(callLog(), HasSubstr(R"(sendEvent ["veska","code","failed")"));
    dismiss("error");

    // The second code waits in line behind the first, until the section has long closed.
    for (const Conduct conduct : {Conduct::Silent, Conduct::Answer}) {
        // The silent call holds up the line, so the second code is sent only after it has run out.
        // Both pop-ups are given up before any answer, which is why the banner still reads 150
        // after leaving. The 400 steps then bring the credit of 100, making 250.
        tell("server", "Code", conduct);
        typeCode("WELCOME");
        pressEnter();
        giveUp();
    }
    leave(EARN_MORE);
    EXPECT_EQ(bannerZots(), 150);
    step(400);
    expectBalances(250, 10);
}

TEST_F(EarnMoreTest, AnOfferPaysCashAndLeavesTheSectionOpen)
{
    startToMenu();
    click("pageEarnMore");
    click("btnOffer");
    click("pageCancel");
    waitUntilGone("states");
    click("btnOffer");
    click("pageAccept");
    dismiss("ready");
    expectBalances(150, 15);
    EXPECT_THAT(callLog(), HasSubstr("/offers_validated"));
    leave(EARN_MORE);
}

TEST_F(EarnMoreTest, LinksToTheFirstTwoOtherGamesThatCanBeRead)
{
    startToMenu();
    // Nothing, broken JSON, a list, and an object whose value is no text. The section is opened
    // anew for each.
    for (const char* unusable : {"", "{oops", "[1]", R"({"a":1})"}) {
        Config::set("othersGames", unusable);
        click("pageEarnMore");
        waitFor("mcNoGames");
        EXPECT_FALSE(shown("btnGame0")) << unusable;
        leave(EARN_MORE);
    }

    // Entries keep the order they are written in: sorted by name, "#game#" would come first and
    // not sit on the second button.
    Config::set("othersGames",
                R"({"z":"https://z.example/","#game#":"https://y.example/","x":"https://x.example/"})");
    click("pageEarnMore");
    click("btnGame1");
    EXPECT_EQ(textOf("btnGame1/over"), "#game#");
    EXPECT_THAT(callLog(), HasSubstr("https://y.example/?ref=cross_app"));
}

} // namespace
} // namespace glisk
