/*
 * Follows gifts from the section where they are sent to the reception pop-up of the player who
 * gets them. Sending goes through a request window, then a server call, then a pop-up with the
 * outcome. Restarting the app under another name turns the recipient into the player, while
 * accounts and gifts stay on the server.
 */
#include "app/SectionsTest.hpp"
#include "framework/gui/UIContener.hpp"
#include "services/veska/gifts/VeskaGiftsMgr.hpp"

namespace glisk {
namespace {

using testing::HasSubstr;
using testing::Not;

class GiftsTest : public SectionsTest
{
protected:
    static constexpr const char* RECEPTION = "VeskaGiftsModuleReceptionInstance";

    void startWithFriends()
    {
        startToMenu([] {
            runtime().state<Accounts>().signUp("Bo");
            runtime().state<Accounts>().signUp("Cy");
        });
    }

    // Returns while the pop-up is still busy; the caller dismisses it or gives it up.
    void send(const std::string& slot)
    {
        click(slot + "/btnGive");
        click("pageAccept");
    }

    /// As if the login had brought it.
    void announce(const std::string& sender, const std::string& article)
    {
        profile().getGiftsMgr()->initialize(Value::list({Value::map({{"from", sender}, {"type", article}})}),
                                            {});
        veska().askNotifications();
    }
};

TEST_F(GiftsTest, GiftsReachAnotherPlayerOnceAndInOrder)
{
    options.player = "#game#";
    startWithFriends();
    click("pageGifts");
    waitFor("btnGift2");
    EXPECT_FALSE(shown("btnGift3"));
    // Sent in the reverse order of the slots, so that the order of arrival can be told from that
    // of the buttons. Two gifts to two friends make the four recipients below.
    for (const char* slot : {"btnGift1", "btnGift0"}) {
        send(slot);
        dismiss("ready");
    }
    EXPECT_EQ(profile().getGiftsMgr()->getRecentRecipients().size(), 4u);
    leave(GIFTS);

    options.player = "Bo";
    startToMenu();
    EXPECT_EQ(textOf("txtPseudo"), "#game#");
    EXPECT_EQ(textOf("content/txtName"), "Hot chocolate");
    EXPECT_TRUE(isBannerLocked());
    // Measured in the coordinates of the holder, so the limit of 100 does not depend on where the
    // pop-up stands.
    const Rect picture = waitFor("mcPicture/Bitmap")->getBounds(*shown("mcPicture"));
    EXPECT_LE(picture.width, 100);

    // Giving back opens the gifts section, and the second gift is held until that is closed.
    click("btnGiveBack");
    waitFor("btnGift0");
    EXPECT_FALSE(shown(RECEPTION)) << "the next gift waits for the section";
    click("btnClose");
    EXPECT_EQ(textOf("content/txtName"), "Energy bar");
    click("content/btnClose");
    EXPECT_FALSE(shown(RECEPTION) || isBannerLocked());

    // Another start must not bring the gifts again; the 25 steps give a repeated one time to show.
    startToMenu();
    step(25);
    EXPECT_FALSE(shown(RECEPTION));
    EXPECT_EQ(std::pair(stock("energy_medium"), stock("energy_small")), std::pair(1, 1));
    expectAllAsOnTheServer();
}

TEST_F(GiftsTest, NothingIsRegisteredAfterACancelOrForAnAnswerThatNobodyAskedFor)
{
    startWithFriends();
    click("pageGifts");
    click("btnGift0/btnGive");
    click("pageCancel");
    waitUntilGone("states");

    // The request was cancelled, so this answer belongs to nothing and must not lead to a call.
    veska().onRequestDone(Value::map({{"request", "1"}, {"to", Value::list({uid()})}}));
    step(5);
    EXPECT_THAT(callLog(), Not(HasSubstr("RegisterGifts")));
    EXPECT_TRUE(profile().getGiftsMgr()->getSentGifts().empty());
    leave(GIFTS);
}

TEST_F(GiftsTest, ACancelLeavesNoTimerBehindASectionTornDownMeanwhile)
{
    startWithFriends();
    click("pageGifts");
    click("btnGift0/btnGive");
    const auto sending = waitFor("VeskaGiftsModuleValidSendInstance");
    // The cancel starts a timer, and the section is destroyed before it fires. The pop-up is held
    // in a variable so that its stage can still be asked for afterwards.
    veska().onCancelGift();
    as<UIContener>(shown("VeskaGiftsModuleInstance"))->destroy();
    step(25);
    EXPECT_TRUE(sending->stage()) << "the timer of a section that has gone closed its pop-up";
}

TEST_F(GiftsTest, AFailureIsShownButOnlyToItsOwnPopUp)
{
    startWithFriends();
    click("pageGifts");
    tell("server", "RegisterGifts", Conduct::Fail);
    send("btnGift0");
    EXPECT_THAT(dismiss("error"), HasSubstr("could not be reached"));

    // The first gift is given up without an answer and holds the line, so the second stays on
    // loading until that call has run out. The late failure must not reach the second pop-up,
    // which ends in ready.
    tell("server", "RegisterGifts", Conduct::Silent);
    send("btnGift0");
    giveUp();
    tell("server", "RegisterGifts", Conduct::Answer);
    send("btnGift1");
    waitFor("states/loading");
    waitUntilGone("states/loading", LONG_WAIT);
    EXPECT_TRUE(shown("states/ready"));
    dismiss("ready");
    leave(GIFTS);
}

TEST_F(GiftsTest, AnUnknownArticleOrASenderWhoNeverLoadsDoesNotTrapThePlayer)
{
    startWithFriends();
    announce(runtime().state<Accounts>().signUp("Bo").uid, "withdrawn");
    waitFor("mcUnknown");
    leave(RECEPTION);

    tell("facebook", "", Conduct::Silent);
    // The shop is due to open after the gift; its appearance shows that leaving a reception still
    // loading lets the start go on.
    Config::set("tabDirectAccess", "shop");
    announce("424242", "glisk_helmet");
    step(50);
    EXPECT_TRUE(shown("content/loading"));
    leave(RECEPTION);
    waitFor(SHOP);
}

} // namespace
} // namespace glisk
