/*
 * Buys items and cash packs in the browser edition and checks the pop-ups, the balances and what
 * the server keeps. A purchase goes from a button through the waiting pop-up to "ready" or
 * "error", and cash packs pass through a payment page in between. `tell` makes the server
 * misbehave for one call. Starting again with startToMenu logs in anew, which shows whether the
 * game and the server agree. The tests start from 150 zots and 10 cash.
 */
#include "app/SectionsTest.hpp"
#include "local/server/LoopbackServer.hpp"
#include "runtime/amf/Amf.hpp"
#include "services/veska/CurrencyMgr.hpp"
#include "services/veska/shop/VeskaShopModuleDatas.hpp"

namespace glisk {
namespace {

using testing::HasSubstr;
using testing::Not;

class ShopTest : public SectionsTest
{
protected:
    // Waits until the button exists, so false means that it is there but cannot be clicked.
    bool takesClicks(std::string_view path) { return isReachable(*waitFor(path)); }
};

TEST_F(ShopTest, BuysWithEachCurrencyAndKeepsItAllAfterARestart)
{
    startToMenu();
    click("pageShop");
    EXPECT_EQ(textOf("btnItem2"), "Flask of tea\nRestores all of your energy.\n75\n3");
    waitFor("btnItem2/mcItem/Bitmap");

    // The flask costs 75 of the 150 zots. The 75 left are just enough for a second one, so its
    // button stays active.
    click("btnItem2/btnBuyZots");
    dismiss("ready");
    expectBalances(75, 10);
    EXPECT_TRUE(takesClicks("btnItem2/btnBuyZots"));
    EXPECT_FALSE(takesClicks("btnItem3/btnBuyZots")) << "85 zots are too many now";

    click("btnItem3/btnBuyCash");
    dismiss("ready");
    expectBalances(75, 6);
    EXPECT_THAT(callLog(), HasSubstr("/payment_validated"));
    leave(SHOP);

    // Logging in again reads the balances and the stock from the server, so this shows that the
    // purchases were not merely counted in the game.
    startToMenu();
    expectBalances(75, 6);
    EXPECT_EQ(std::pair(stock("energy_full"), stock("energy_small")), std::pair(1, 5));
    expectAllAsOnTheServer();
}

TEST_F(ShopTest, TooLittleCashLeadsToThePacksAndBackToTheSamePage)
{
    startToMenu();
    click("pageShop");
    click("btnNext");
    // The item costs 12 cash, more than the 10 at hand, so the click leads to the pop-up instead
    // of a purchase.
    click("btnItem0/btnBuyCash");
    click("VeskaShopNeedCashPopUpInstance/btnOk");
    EXPECT_FALSE(shown(SHOP));
    EXPECT_EQ(textOf("btnLine1"), "100 Cash\nSave 20%\n$8.00 USD\nBuy");

    click("btnLine3/btnBuy");
    click("pageCancel");
    // A cancelled payment has no outcome to confirm: the pop-up goes by itself, so dismiss() would
    // wait in vain.
    waitUntilGone("states");
    expectBalances(150, 10);

    click("btnLine3/btnBuy");
    click("pageAccept");
    dismiss("ready");
    expectBalances(150, 30);

    // Closing the packs leads back to the shop on its second page, where the same item can now be
    // paid: 30 - 12 = 18.
    click("btnClose");
    EXPECT_EQ(textOf("txtPages"), "2/2");
    click("btnItem0/btnBuyCash");
    dismiss("ready");
    leave(SHOP);

    startToMenu();
    expectBalances(150, 18);
    EXPECT_EQ(stock("energy_full"), 5);
    expectAllAsOnTheServer();
}

TEST_F(ShopTest, APaymentIsCreditedOnceHoweverOftenThePageGivesTheFocusBack)
{
    startToMenu();
    click("pageCash");
    click("btnLine2/btnBuy");
    click("pageAccept");
    // Gives the focus back twice before each frame, so that requests overlap while the payment is
    // being checked.
    for (int frame = 0; frame < 20; ++frame) {
        veska().openGame();
        veska().openGame();
        step();
    }
    dismiss("ready");
    // Leaves time for a second credit to show up. The pack of 50 may count once, 10 + 50 = 60, and
    // not make 110.
    step(10);
    expectBalances(150, 60);
}

TEST_F(ShopTest, APaymentWhoseCheckFailedIsCreditedWhenThePopUpCloses)
{
    startToMenu();
    click("pageCash");
    // `cash` belongs to the whole loop and grows by 5 with each payment, from 10 to 15, 20 and 25.
    for (int cash = 10; const Conduct conduct : {Conduct::Fail, Conduct::Garbage, Conduct::Silent}) {
        tell("server", "GetNbCash", conduct);
        click("btnFreeCash");
        click("pageAccept");
        waitFor("states/error", LONG_WAIT);
        EXPECT_EQ(bannerCash(), cash);

        // The server has to answer again before the pop-up closes, because closing it is what
        // repeats the check.
        tell("server", "GetNbCash", Conduct::Answer);
        dismiss("error");
        step(5);
        expectBalances(150, cash += 5);
    }
    leave(CASH);
}

TEST_F(ShopTest, ARefusedOrFailedPurchaseIsShownAndUndoneByTheNextLogin)
{
    startToMenu();
    // These 100 zots exist in the game alone. It therefore lets the purchase through and shows 250
    // - 200 = 50, while the server, which knows of 150, refuses.
    veska().zotsOperation(100);
    click("pageShop");
    click("btnSection1");
    click("btnItem1/btnBuyZots");
    EXPECT_THAT(dismiss("error"), HasSubstr("You don't have enough Zots."));
    EXPECT_EQ(bannerZots(), 50);
    EXPECT_FALSE(takesClicks("btnItem1/btnBuyZots"));

    // An answer that makes no sense counts as a refusal, whereas a missing or failed answer is
    // reported as a server out of reach.
    const std::pair<Conduct, const char*> cases[] = {{Conduct::Garbage, "refused"},
                                                     {Conduct::Refuse, "could not be reached"},
                                                     {Conduct::Fail, "could not be reached"},
                                                     {Conduct::Silent, "could not be reached"}};
    for (const auto& [conduct, message] : cases) {
        tell("server", "BuyItemWithCash", conduct);
        click("btnItem0/btnBuyCash");
        EXPECT_THAT(dismiss("error"), HasSubstr(message));
    }
    // No failed purchase may be reported as a validated payment.
    EXPECT_THAT(callLog(), Not(HasSubstr("/payment_validated")));
    leave(SHOP);

    // The new login replaces whatever the game had deducted by the server's balances, and the
    // helmet was never delivered.
    startToMenu();
    expectBalances(150, 10);
    EXPECT_EQ(stock("helmet"), 0);
}

TEST_F(ShopTest, FalseIsARefusalAndTheServersReasonIsShownLiterally)
{
    startToMenu();
    click("pageShop");
    // A bare false brings up the general message. The second reason contains markup and a
    // placeholder, and both must appear as typed.
    const std::pair<Value, const char*> cases[] = {
        {false, "refused"}, {Value::map({{"error", "<b>#game#</b>"}}), "<b>#game#</b>"}};
    for (const auto& [verdict, message] : cases) {
        // Stands in for the server during one purchase. It sends back the id of the question and
        // puts the verdict into a reply with status 200, so the refusal lies in the content and
        // not in the transport.
        const LoopbackServer gateway(10000, [verdict = verdict](const LoopbackServer::Question& question) {
            const amf::Message call = amf::decode(question.body).at(0);
            const Value answer =
                Value::map({{"id", call.body.item(0)["id"]}, {"secure_check", true}, {"response", verdict}});
            return LoopbackServer::Reply{200, amf::encode({{"/1/onResult", "null", answer}})};
        });
        Config::set("gateway", gateway.address());
        click("btnItem0/btnBuyZots");
        EXPECT_THAT(dismiss("error"), HasSubstr(message));
    }
}

TEST_F(ShopTest, ALateAnswerDoesNotReachTheNextPurchasesPopUp)
{
    startToMenu();
    tell("server", "BuyItemWithZots", Conduct::Silent);
    click("pageShop");
    click("btnItem0/btnBuyZots");
    // Giving the focus back closes the shop at other times, but must not do so while a payment is
    // pending.
    veska().openGame();
    EXPECT_TRUE(shown(SHOP)) << "it stays open during a payment";
    giveUp();

    // This call waits in line until the first has failed.
    click("btnItem1/btnBuyCash");
    waitFor("states/loading");
    // The first purchase ends in a failure. If that reached this pop-up, it would show "error"
    // instead of "ready".
    waitUntilGone("states/loading", LONG_WAIT);
    EXPECT_TRUE(shown("states/ready"));
}

TEST_F(ShopTest, FillsItsTabsAndPagesFromWhatTheCatalogueOffers)
{
    startToMenu();
    // Nine articles fill three pages of 4 + 4 + 1. Each is priced with its own number, so the
    // price tells which article is shown.
    std::string nine;
    for (int i = 1; i <= 9; ++i)
        nine += fmt::format(
            "<article id='a{0}' available='true'><price_zots>{0}</price_zots><export>none.png</export>"
            "<items><item><id>unknown</id><quantity>1</quantity></item></items></article>",
            i);
    replaceShop(
        "<shop><cash available='true'/><hidden><article id='old'><price_fb>7</price_fb></article></hidden>"
        "<nine available='true'>" +
        nine +
        "</nine><empty available='true'/><c available='true'/>"
        "<d available='true'/></shop>");
    // "gone" is not in the catalogue and must leave no gap. "old" is found although its section is
    // hidden.
    veska().openShop({std::vector<std::string>{"gone", "old", "a2"}});

    EXPECT_EQ(textOf("btnSection0/selected"), "Recommended");
    EXPECT_EQ(textOf("btnItem0/lock"), "7") << "an article without items counts as owned";
    EXPECT_EQ(textOf("btnItem1/unlock"), "2");
    // Without a price in cash, the zots button takes the place of the cash button.
    EXPECT_EQ(shown("btnItem1/btnBuyZots")->x(), Harness::find("btnBuyCash", shown("btnItem1").get())->x());
    EXPECT_FALSE(shown("btnItem2"));

    // The second tab is the nine articles, so the cash section before them in the catalogue gets
    // no tab.
    click("btnSection1");
    EXPECT_FALSE(takesClicks("btnPrev"));
    click("btnNext");
    click("btnNext");
    EXPECT_EQ(textOf("txtPages"), "3/3");
    EXPECT_EQ(textOf("btnItem0"), "9");
    EXPECT_TRUE(shown("btnItem0/mcLoading")) << "its picture does not exist";
    EXPECT_FALSE(shown("btnItem1") || takesClicks("btnNext"));

    click("btnSection2");
    // An empty section still counts as being on page 1, but of 0 pages, and neither arrow can be
    // used.
    EXPECT_EQ(textOf("txtPages"), "1/0");
    EXPECT_FALSE(shown("btnItem0") || takesClicks("btnNext") || takesClicks("btnPrev"));
    leave(SHOP);

    replaceShop("<shop/>");
    click("pageShop");
    waitFor("mcEmpty");
    EXPECT_FALSE(shown("btnSection0"));
    leave(SHOP);
}

TEST_F(ShopTest, PacksBeyondTheLinesAreLeftOutAndThoseWithoutAPriceAreUnavailable)
{
    startToMenu();
    std::string packs;
    // Counts down from 5, so the four lines show 5, 4, 3 and 2 and the pack of 1 is left out.
    for (int quantity = 5; quantity > 0; --quantity)
        packs += fmt::format("<pack><min>{}</min><sales_back>1</sales_back></pack>", quantity);
    publish("currenciesDatas", "<currencies><packs>" + packs + "</packs><exchange/></currencies>");
    // A new manager is needed for the catalogue just published to be read.
    veska().currencyMgr = make<CurrencyMgr>();
    veska().currencyMgr->initialize({});

    click("pageCash");
    EXPECT_EQ(textOf("btnLine3"), "2 Cash\nUnavailable\nBuy");
    EXPECT_FALSE(takesClicks("btnLine3/btnBuy"));
    leave(CASH);
}

} // namespace
} // namespace glisk
