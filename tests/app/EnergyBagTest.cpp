/*
 * Tests the bag that opens when a run is started with too little energy, and the ways out of it:
 * using a bought article, watching a video, or waiting. Each test sets the starting energy,
 * presses play and lands in the bag. Once there is enough energy, closing the bag starts the run;
 * otherwise it leads back to the menu.
 */
#include "app/SectionsTest.hpp"
#include "runtime/io/XmlDocument.hpp"
#include "services/veska/VeskaGameRemotingMgr.hpp"

namespace glisk {
namespace {

using testing::HasSubstr;

class EnergyBagTest : public SectionsTest
{
protected:
    // The energy is a start option, so it must be set before the app starts. It has to stay below
    // what a run needs, or play would skip the bag and the wait for the countdown would fail.
    void openBag(int energy = 0)
    {
        options.parameters.set("startingEnergy", std::to_string(energy));
        startToMenu();
        click("btnPlay");
        waitFor("txtTimeWaiting");
    }

    // Stops at the question whether the video was watched; the caller answers it with pageAccept
    // or pageCancel.
    void watchVideo()
    {
        click("btnItem1/btnOffer");
        click("btnWatch");
    }
};

TEST_F(EnergyBagTest, AnItemBoughtFromTheBagRefillsAndStartsTheRun)
{
    openBag();
    EXPECT_FALSE(shown("btnUse"));
    click("btnItem0/btnBuy");
    EXPECT_EQ(textOf("btnSection0/selected"), "Recommended");
    click("btnItem0/btnBuyZots");
    dismiss("ready");
    leave(SHOP);

    // A purchase goes into the stock and leaves the energy alone until it is used. It cost 20,
    // hence 130 of 150 below.
    EXPECT_EQ(textOf("btnItem0/txtStock"), "1");
    click("btnItem0/btnUse");
    EXPECT_FALSE(shown(BAG));
    waitFor("mcPerso");
    EXPECT_EQ(bannerEnergy(), 25);
    step(5);

    startToMenu();
    expectBalances(130, 10);
    EXPECT_EQ(std::pair(bannerEnergy(), stock("energy_small")), std::pair(25, 0));
    expectAllAsOnTheServer();
}

TEST_F(EnergyBagTest, AVideoRefillsOnceAndOnlyWhenItWasWatched)
{
    openBag();
    watchVideo();
    click("pageCancel");
    waitUntilGone(VIDEO);
    EXPECT_EQ(bannerEnergy(), 0);

    watchVideo();
    click("pageAccept");
    // Calling openGame on every frame while the video is being checked must not credit it again:
    // the result is 50, not 100.
    for (int frame = 0; frame < 20; ++frame) {
        veska().openGame();
        step();
    }
    dismiss("ready");
    EXPECT_FALSE(shown(VIDEO));
    EXPECT_EQ(std::pair(bannerEnergy(), stock("energy_medium")), std::pair(50, 0));

    click("btnClose");
    waitFor("mcPerso");
    startToMenu();
    EXPECT_EQ(std::pair(bannerEnergy(), stock("energy_medium")), std::pair(50, 0));
    expectAllAsOnTheServer();
}

TEST_F(EnergyBagTest, TwoChecksThatWaitInLineCreditOneVideoOnce)
{
    openBag();
    // An unanswered call at the head of the line keeps both checks waiting behind it, so that they
    // are pending together.
    tell("server", "GetNbZots", Conduct::Silent);
    veska().getRemotingGameMgr().call("GetNbZots");
    for (const char* answer : {"pageAccept", "pageCancel"}) {
        watchVideo();
        click(answer);
        giveUp();
    }
    step(400);
    EXPECT_EQ(std::pair(bannerEnergy(), holdings()["energy"].toInt()), std::pair(50, 50));
}

TEST_F(EnergyBagTest, LeadsBackToTheMenuWhenTheServerFails)
{
    openBag();
    tell("server", "GetStock", Conduct::Fail);
    watchVideo();
    click("pageAccept");
    // Refused only now, since the offer button had to be there to open the video. The item then
    // falls back to its buy button.
    tell("page", "hasOfferSupersonicAvailable", Conduct::Refuse);
    tell("page", "hasOfferTokenAdsAvailable", Conduct::Refuse);
    EXPECT_THAT(dismiss("error"), HasSubstr("could not be reached"));
    EXPECT_TRUE(shown("btnItem1/btnBuy") && !shown("btnItem1/btnOffer")) << "there is no video any more";

    leave(BAG);
    step(25);
    EXPECT_TRUE(isReachable(*waitFor("btnPlay")));
}

TEST_F(EnergyBagTest, CountsDownUntilTheRunCanStart)
{
    openBag(9);
    EXPECT_EQ(textOf("txtTimeWaiting"), "00:01:00");
    // At 25 frames a second this is ten seconds. The next step makes it 65, past the full minute,
    // and the clock must stop at zero.
    step(25 * 10);
    EXPECT_THAT(textOf("txtTimeWaiting"), testing::AnyOf("00:00:50", "00:00:51"));
    step(25 * 55);
    EXPECT_EQ(textOf("txtTimeWaiting"), "00:00:00");
    click("btnClose");
    waitFor("mcPerso");
}

TEST_F(EnergyBagTest, LeavesOutMissingArticlesAndAWaitThatLeadsNowhere)
{
    openBag();
    replaceShop("<shop><energy><article id='shared_energy_full'/></energy></shop>");
    // This rule counts games played and gives no time, so the clock has nothing to count and shows
    // dashes.
    profile().getEnergyMgr().initialize(
        {}, XmlDocument::parse(
                "<w><use><energy><stats><games_played>10</games_played></stats></energy></use></w>"));
    leave(BAG);

    click("btnPlay");
    EXPECT_EQ(textOf("txtTimeWaiting"), "--:--:--");
    waitFor("btnItem2/btnBuy");
    // The one article left keeps its own third place instead of moving up to the first.
    EXPECT_FALSE(shown("btnItem0") || shown("btnItem1"));
    leave(BAG);
}

} // namespace
} // namespace glisk
