#include "app/BrowserTest.hpp"
#include "drive/RunPlayer.hpp"
#include "game/main/MainGlisk.hpp"
#include "runtime/input/Input.hpp"
#include "runtime/outside/HostPage.hpp"
#include "services/veska/VeskaSections.hpp"
#include "services/veska/VeskaShopMgr.hpp"
#include "services/veska/achievements/MetasMgr.hpp"

#include <gmock/gmock.h>

namespace glisk {
namespace {

using testing::Contains;
using testing::HasSubstr;

class BrowserPageTest : public BrowserTest
{
protected:
    static int stat(const char* id) { return veska().metasMgr->getStat(id)->getSumValue(); }
};

TEST_F(BrowserPageTest, BothSoundSwitchesAgreeAndTheServerRemembers)
{
    // The game's own flag, the switch on the page and the speaker in the game have to change
    // together, whichever of the two was clicked.
    const auto expectSound = [](bool on) {
        EXPECT_EQ(MainGlisk::getInstance()->soundEnabled, on);
        EXPECT_TRUE(shown(on ? "pageSound/soundOn" : "pageSound/soundOff"));
        EXPECT_TRUE(shown(on ? "mcSpeaker/soundOn" : "mcSpeaker/soundOff"));
    };
    startToMenu();
    expectSound(true);
    click("pageSound");
    expectSound(false);
    // A few frames let the change reach the server before the next start reads it back.
    step(5);

    startToMenu();
    expectSound(false);
    click("mcSpeaker");
    expectSound(true);
    step(5);
    EXPECT_EQ(holdings()["soundOn"], true);
}

TEST_F(BrowserPageTest, LosingTheFocusHoldsTheRunUntilAClick)
{
    startToMenu();
    beginRun();
    step(10);
    EXPECT_TRUE(isRunMoving(3));

    runtime().setActive(false);
    EXPECT_FALSE(isRunMoving(3));
    runtime().setActive(true);
    const auto message = waitFor("Click_Continue");
    EXPECT_FALSE(isRunMoving(3));

    // This bypasses click(), which would run a frame afterwards: the message has to go with the
    // click itself.
    runtime().input().click(Harness::screenBounds(*message).center());
    EXPECT_FALSE(shown("Click_Continue"));
    EXPECT_TRUE(isRunMoving(3));
}

TEST_F(BrowserPageTest, OneSectionIsOpenAtATimeAndTheRunWaitsBehindIt)
{
    const auto pageCalls = [] {
        std::vector<std::string> calls = takeCalls();
        std::erase_if(calls, [](const std::string& call) { return !call.starts_with("page.on"); });
        return calls;
    };
    startToMenu();
    beginRun();
    // Drops the page calls of the start, which begin with "page.on" too and would pass the filter.
    takeCalls();
    // The second click on the shop button opens nothing new, and the gifts then replace the shop.
    // The page therefore hears of one shop opening and of no shop closing.
    for (const char* button : {"pageShop", "pageShop", "pageGifts"})
        click(button);
    waitUntilGone("VeskaShopModuleInstance");
    EXPECT_FALSE(isRunMoving(3));

    // Another window's turn does not close it.
    runtime().setActive(false);
    runtime().setActive(true);
    click("btnClose");
    waitFor("Click_Continue");
    step(20);
    // The section is closed, but the message that waits for a click keeps the backdrop, so the run
    // stays covered.
    EXPECT_TRUE(shown("popUpMgrBackdrop/Bitmap"));
    EXPECT_THAT(pageCalls(), testing::ElementsAre("page.onShopModuleOpen []", "page.onGiftsModuleOpen []",
                                                  "page.onGiftsModuleClose []"));

    click("pageCash");
    EXPECT_FALSE(shown("Click_Continue"));
}

TEST_F(BrowserPageTest, ASectionThatWasReplacedForgetsOnlyItself)
{
    startToMenu();
    veska().openOfferVideo();
    // Kept so that the video can still be closed after the shop has taken its place.
    const auto video = runtime().state<VeskaSections>().current<PopUpContentNx>();
    click("pageShop");
    // This late close must not make the game forget the shop, whose own button still has to lead
    // back to a menu that takes clicks.
    video->close();
    step(20);
    click("btnClose");
    waitUntilGone("VeskaShopModuleInstance");
    EXPECT_TRUE(isReachable(*shown("btnPlay")));
}

TEST_F(BrowserPageTest, ACoveredSectionWorksAgainWhenTheOneOverItHasClosed)
{
    startToMenu();
    click("pageShop");
    // Opened from the game and not by a page button, the video lies over the shop and does not
    // replace it. Both have a btnClose, hence the paths that name the section.
    veska().openOfferVideo();
    click("VeskaOffersVideoEnergyInstance/btnClose");
    EXPECT_TRUE(shown("popUpMgrBackdrop/Bitmap"));
    click("VeskaShopModuleInstance/btnClose");
    waitUntilGone("VeskaShopModuleInstance");

    veska().askHasOfferVideoAvailable();
    veska().openOfferVideo();
    click("pageGifts");
    click("VeskaGiftsModuleInstance/btnClose");
    click("btnWatch");
    waitFor("PageVideo");
    clickThroughToMenu();

    // A section that is busy stays too, and the run waits for both.
    beginRun();
    click("pageEarnMore");
    veska().askCode("SLUSH");
    veska().openGifts();
    click("VeskaGiftsModuleInstance/btnClose");
    click("states/btnOk");
    // The gifts and the answer to the code are closed, but the earn-more section under them is
    // still open, so neither the message nor the run may come back yet.
    EXPECT_FALSE(shown("Click_Continue") || isRunMoving(3));
    click("VeskaEarnMorePopUpInstance/interS/btnClose");
    waitFor("Click_Continue");
}

TEST_F(BrowserPageTest, ThePageCreditsOnlyWhatIsAcceptedAndTheNextStartHasIt)
{
    startToMenu();
    const auto buy = [] { callHostPage("buyItem", {"cash_pack_50", 50, 1000, 4.5}); };
    buy();
    EXPECT_THAT(textOf("PagePayment"), testing::AllOf(HasSubstr("4.50 USD"), HasSubstr("no real money")));
    click("pageCancel");
    EXPECT_EQ(holdings()["cash"], 10);

    tell("page", "buyItem", Conduct::Fail);
    buy();
    click("pageAccept");
    EXPECT_EQ(holdings()["cash"], 10);

    // A conduct holds until it is changed, so the failure set above has to be lifted before the
    // purchase that should count.
    tell("page", "buyItem", Conduct::Answer);
    buy();
    click("pageAccept");
    callHostPage("openOffers");
    click("pageAccept");
    callHostPage("openTokenAdsOffers");
    click("pageAccept");

    startToMenu();
    // The 10 cash from the beginning and 55 from the three accepted pages make 65. The cancelled
    // purchase and the failed one add nothing.
    expectBalances(150, 65);
    EXPECT_TRUE(profile().hasItem("energy_medium"));
}

TEST_F(BrowserPageTest, APurchaseCountsAtOnceAndAFailedOneUntilTheNextStart)
{
    startToMenu();
    const VeskaShopArticle helmet = veska().shopMgr->getVeskaShopArticle("glisk_helmet").value();
    EXPECT_FALSE(profile().hasArticle(helmet.id, false));
    profile().buyArticleWithZots(helmet, nullptr);
    // No frame has run since the purchase, so the banner and the article count before the server
    // has answered.
    EXPECT_EQ(bannerZots(), 150 - helmet.price_zots);
    EXPECT_TRUE(profile().hasArticle(helmet.id, false));
    EXPECT_FALSE(profile().hasArticle(helmet.id) || profile().hasArticle("unknown", false));
    step(3);

    bool failed = false;
    tell("server", "BuyItemWithCash", Conduct::Fail);
    profile().buyArticleWithCash(helmet, nullptr, [&failed](const Value&) { failed = true; });
    step(3);
    EXPECT_TRUE(failed);
    // The server refused, yet the cash is spent and a second helmet counts for the rest of this
    // run. The next start takes the server's word: 10 cash and the one helmet paid for with zots.
    EXPECT_LT(bannerCash(), 10);
    EXPECT_EQ(profile().getStockItem("helmet").nb, 2);

    startToMenu();
    expectBalances(150 - helmet.price_zots, 10);
    EXPECT_EQ(profile().getStockItem("helmet").nb, 1);
}

TEST_F(BrowserPageTest, AVideoIsTakenFromTheFirstProviderThatHasOne)
{
    startToMenu();
    tell("page", "hasOfferSupersonicAvailable", Conduct::Refuse);
    // With the first provider refusing, another one still offers a video. Once that one stays
    // silent too, openVideoOffer has to be empty again and not keep the earlier choice.
    EXPECT_TRUE(veska().askHasOfferVideoAvailable() && veska().openVideoOffer);
    tell("page", "hasOfferTokenAdsAvailable", Conduct::Silent);
    EXPECT_FALSE(veska().askHasOfferVideoAvailable() || veska().openVideoOffer);
}

TEST_F(BrowserPageTest, TheRoadAfterARunEndsAtTheMenuWhateverIsProposed)
{
    startToMenu();
    // Each turn brings the dialog that has been shown least.
    for (const char* dialog :
         {"like_dialog", "gift_dialog", "share_game_dialog", "invit_dialog", "earnmore_dialog"}) {
        SCOPED_TRACE(dialog);
        veska().metasMgr->updateStat("games_no_publish", 10);
        beginRun();
        RunPlayer(*app, RunPlayer::Style::Idle).playRun();
        // A dialog's stat rises when it is shown, so this tells which dialog came and not only
        // that one did.
        ASSERT_TRUE(app->stepUntil([dialog] { return stat(dialog) > 0; }, PATIENCE));
        clickThroughToMenu();
    }
    // One showing adds 1 for the like dialog but 10 for the invitation, which therefore waits
    // longer for its next turn.
    EXPECT_EQ(std::pair(stat("like_dialog"), stat("invit_dialog")), std::pair(1, 10));

    veska().metasMgr->updateStat("games_no_offers", 10);
    takeCalls();
    // The score cannot be saved this time, and the road still has to pass the offered video and
    // end at the menu.
    tell("server", "SetScore", Conduct::Fail);
    beginRun();
    RunPlayer(*app, RunPlayer::Style::Idle).playRun();
    clickThroughToMenu();
    EXPECT_THAT(takeCalls(), Contains(HasSubstr("/offers_video")));
}

TEST_F(BrowserPageTest, TheLikeBoxAsksForEachPageOnceAndTheLikesLast)
{
    startToMenu();
    for (const char* dialog : {"gift_dialog", "share_game_dialog", "invit_dialog", "earnmore_dialog"})
        veska().metasMgr->updateStat(dialog, std::string_view(dialog) == "invit_dialog" ? 5 : 9);
    const auto endGame = [] {
        veska().metasMgr->updateStat("games_no_publish", 10);
        veska().gameEnded();
    };
    for (const char* page : {"Glisk", "Tarvik"}) {
        endGame();
        EXPECT_EQ(textOf("PageLike/txtSubject"), page);
        click("pageAccept");
    }

    startToMenu();
    EXPECT_TRUE(profile().getSlotMachineDatas()->hasSlotLikes());
    endGame();
    waitFor("PageInvite", 1);
}

} // namespace
} // namespace glisk
