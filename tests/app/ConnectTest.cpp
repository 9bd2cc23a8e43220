/*
 * Follows a player of the installed editions from the end of a run through the login to the score
 * board, the medals and back to the menu. Each test starts as a named player, sets with tell() how
 * the network or the server behaves, ends a run, and then looks at the screen that comes up and at
 * the recorded calls. takeCalls() empties that record, so a count covers what happened since it
 * was last taken, and where it is called decides what a test proves.
 */
#include "app/RoadTest.hpp"
#include "framework/gui/PopUpContentNx.hpp"
#include "framework/system/Config.hpp"
#include "local/Accounts.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/io/Storage.hpp"
#include "runtime/library/ClassScope.hpp"
#include "services/veska/VeskaCashPack.hpp"
#include "services/veska/VeskaPostGameDialog.hpp"
#include "services/veska/VeskaPostRun.hpp"
#include "services/veska/VeskaProfile.hpp"
#include "services/viral/FacebookMgrVeska.hpp"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace glisk {
namespace {

using testing::HasSubstr;

constexpr std::int64_t HOUR_MILLIS = 3'600'000;

class ConnectTest : public RoadTest
{
protected:
    // Needs a save to have been written already, as the result of the read is dereferenced
    // directly.
    static std::string saveFile() { return *runtime().state<Storage>().read("userData/savedData.xml"); }

    /// Ends a run, and counts the requests for the permission to publish.
    long permissionRequestsOfARun()
    {
        // The count takes in everything since the record was last emptied, so a request made
        // during the start would show up here too.
        endRunWith(100);
        EXPECT_TRUE(pressOnToMenu());
        return count(takeCalls(), "facebook.requestPublishPermissions");
    }

    /// Has the network end a login with that answer.
    void failLogin(const FacebookAnswer& answer)
    {
        // With the network silent, no answer of its own competes with the event dispatched below.
        // The silence outlasts this call, so a later login in the same test needs another tell().
        tell("facebook", "authenticate", Conduct::Silent);
        click("btnConnect");
        FacebookMgrVeska::getInstance().dispatchEvent(
            FacebookMgrEvent(FacebookMgrEvent::CONNECTION_ERROR, answer));
    }
};

TEST_F(ConnectTest, TheServerHearsOfThePlayersLikesFriendsAndScore)
{
    startAs("Ada");
    Accounts& accounts = runtime().state<Accounts>();
    const std::string bob = accounts.signUp("Bob").uid;
    // signUp() with a known name gives that player's account, so this like belongs to the Ada who
    // is about to connect. She likes the game's page and no other, which is why the request below
    // has likeGame true and likeTarvik false.
    accounts.setLikes(accounts.signUp("Ada").uid, Config::get("fanPageGameId").toString(), true);
    endRunWith(100);
    click("btnConnect");
    waitForBoard();

    const auto calls = takeCalls();
    // The match stops where the version's value begins, so a new version doesn't break it. Bob is
    // the one friend counted in nbAppFriends, and his uid comes back in the score's friends list.
    EXPECT_THAT(calls,
                testing::Contains(testing::StartsWith(
                    R"(server.Init [{"request_ids":[],"game_version":"glisk_mobile","source":"android",)"
                    R"("nbAppFriends":1,"likeTarvik":false,"likeGame":true,"version":")")));
    EXPECT_THAT(calls, testing::Contains(R"(server.SetScore [{"score":100,"stats":{},"friends":[")" + bob +
                                         R"("]}])"));

    // An answer that leaves a page out keeps no like of the account before.
    ASSERT_EQ(Config::get("hasLikedGame"), Value(true));
    // The list names one page and not the game's. The value was true just before, so the change to
    // false comes from this answer.
    VeskaLoader::getInstance().onFacebookGetLikes(Value::list({Value::map({{"name", "fantarvik"}})}), "");
    EXPECT_EQ(Config::get("hasLikedGame"), Value(false));
}

TEST_F(ConnectTest, DecliningOrCancellingLeadsToTheMedals)
{
    startAs("Ada");
    // This button leads through the prompt, the medals and an advertisement, and they are closed
    // here before the runs begin.
    click("btnHigh");
    close(PROMPT);
    close(MEDALS);
    click("adClose");

    tell("facebook", "authenticate", Conduct::Refuse);
    endRunWith(100);
    click("btnConnect");
    waitFor(MEDALS);
    ASSERT_TRUE(pressOnToMenu());

    tell("facebook", "authenticate", Conduct::Silent);
    endRunWith(100);
    click("btnConnect");
    // The request stays unanswered, and the cancellation is handed in directly as the network
    // would report it.
    FacebookMgrVeska::getInstance().onConnected(false, "user_denied");
    waitFor(MEDALS);
    // The record is first taken here, so this covers both runs: neither the refusal nor the
    // cancellation sent a score.
    EXPECT_EQ(count(takeCalls(), "server.SetScore"), 0);
}

TEST_F(ConnectTest, TheNetworkCanAskForAnotherTryOrHaveItsOwnMessageShown)
{
    startAs("Ada");
    endRunWith(100);
    // An error without a message for the user leaves the connect button up for another try; the
    // second error has a message and the flag to show it, and its text appears unchanged.
    failLogin({.kind = FacebookAnswer::Kind::LoginFailed, .errorCode = 9001});
    EXPECT_TRUE(shown("btnConnect"));
    failLogin({.kind = FacebookAnswer::Kind::LoginFailed, .userMessage = "Locked", .shouldNotifyUser = true});
    EXPECT_EQ(textOf("message_txt"), "Locked");
}

TEST_F(ConnectTest, AFailedInitShowsTheErrorAndTheNextSaveSendsItAgain)
{
    startAs("Ada");
    tell("server", "Init", Conduct::Garbage);
    endRunWith(100);
    click("btnConnect");
    EXPECT_THAT(textOf("message_txt"), HasSubstr("Please try again later."));
    ASSERT_TRUE(pressOnToMenu());
    EXPECT_FALSE(VeskaLoader::getInstance().profile);

    tell("server", "Init", Conduct::Answer);
    // Drops the Init that failed, so that the count below is about the second run alone. That run
    // has no click on btnConnect: saving its score is what sends Init again.
    takeCalls();
    endRunWith(200);
    waitForBoard();
    EXPECT_EQ(count(takeCalls(), "server.Init"), 1);
    EXPECT_THAT(textOf("score0_mc"), HasSubstr("200"));
}

TEST_F(ConnectTest, AFailedSaveSkipsTheBoard)
{
    startAs("Ada");
    tell("server", "SetScore", Conduct::Fail);
    endRunWith(100);
    click("btnConnect");
    // The medals come up in place of the board, and its scores aren't even requested.
    waitFor(MEDALS);
    EXPECT_EQ(count(takeCalls(), "server.GetScores"), 0);
}

TEST_F(ConnectTest, ThePermissionToPublishIsAskedAgainAfterEightDaysOrForAnotherAccount)
{
    startAs("Ada");
    tell("facebook", "requestPublishPermissions", Conduct::Silent);
    EXPECT_EQ(permissionRequestsOfARun(), 1);
    EXPECT_THAT(saveFile(), HasSubstr("<publishFB>false")) << "no answer is no permission";

    // The wait runs from the request, not from a permission: the unanswered one still holds for 8
    // × 24 − 1 = 191 hours. One hour more makes 192, and the question is put again.
    epochMillis += (8 * 24 - 1) * HOUR_MILLIS;
    startAs("Ada");
    EXPECT_EQ(permissionRequestsOfARun(), 0);

    epochMillis += HOUR_MILLIS;
    startAs("Ada");
    EXPECT_EQ(permissionRequestsOfARun(), 1);
    EXPECT_THAT(saveFile(), HasSubstr("<publishFB>true"));

    // The clock hasn't moved since Ada was asked, so it is the change of account that brings the
    // request.
    startAs("Bob");
    EXPECT_EQ(permissionRequestsOfARun(), 1);
}

TEST_F(ConnectTest, TheAccessTokenReachesNeitherTheLogNorTheDisk)
{
    startAs("Ada");
    endRunWith(100);
    ASSERT_TRUE(pressOnToMenu());
    const std::string token = FacebookMgrVeska::getInstance().getAccesToken();
    // An empty token would be found in any text, and the searches below would say nothing about a
    // real one.
    ASSERT_FALSE(token.empty());
    // The game is stopped before the search, so that what it writes while closing is covered too.
    stop();

    EXPECT_FALSE(log.contains(token));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir.path())) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        EXPECT_FALSE(text::contains(std::string(std::istreambuf_iterator(file), {}), token)) << entry.path();
    }
}

TEST_F(ConnectTest, EveryOtherInstalledEditionGetsBackToTheMenuToo)
{
    for (const DeviceKind device : {DeviceKind::Desktop, DeviceKind::Ios, DeviceKind::BlackBerry}) {
        options.device = device;
        startAs("Ada");
        endRunWith(100);
        EXPECT_TRUE(pressOnToMenu());
        // The record is emptied on each pass, so the count is per edition: none on the desktop,
        // one on each of the two phones.
        EXPECT_EQ(count(takeCalls(), "server.GetScores"), device == DeviceKind::Desktop ? 0 : 1);
    }
}

// A connected phone player has a profile, but no shop, wallet or stock: what reaches for those does nothing.
TEST_F(ConnectTest, ThePhoneIgnoresWhatOnlyTheBrowserEditionHas)
{
    startAs("Ada");
    endRunWith(100);
    click("btnConnect");
    waitForBoard();
    VeskaLoader& veska = VeskaLoader::getInstance();
    // Without a profile the calls below could do nothing for that reason alone.
    ASSERT_TRUE(veska.profile);
    takeCalls();
    log.clear();

    veska.buyPack(VeskaCashPack{.quantity = 500});
    veska.openGifts();
    veska.useItemEnergyFromBag("energy_small");
    veska.useItemEnergyFromVideo("energy_small");
    showPostGameDialog();
    step(5);
    const auto said = log.lines(Log::Level::Warning);
    // Five calls are made above, and each has to leave its own warning; the log was cleared first
    // so that no earlier line counts.
    EXPECT_EQ(std::ranges::count_if(said,
                                    [](const std::string& line) {
                                        return line.find("belongs to the browser edition") !=
                                               std::string::npos;
                                    }),
              5);
    EXPECT_EQ(takeErrors(), "");
    EXPECT_THAT(takeCalls(), testing::Not(testing::Contains(testing::HasSubstr("UseItem"))));
    EXPECT_TRUE(pressOnToMenu());
}

TEST_F(ConnectTest, TheCompleteVersionPromptOpensItsPageOnceAndCloses)
{
    startAs("Ada");
    runtime().state<VeskaPostRun>().showCustomScreen();
    click("fb_btn");
    // The screen goes away by itself after the click, without a close() from the test.
    waitUntilGone("VeskaCustomScreenDefaultInstance");
    EXPECT_EQ(count(takeCalls(), "links.open"), 1);

    // Its twin counts as an advertisement.
    VeskaLoader::getInstance().addVeskaModule(
        runtime().classes().create<PopUpContentNx>("net.tarvik.veska.VeskaDefaultScreenDefaultInstance"));
    close("VeskaDefaultScreenDefaultInstance");
    EXPECT_THAT(takeCalls(), testing::Contains(HasSubstr(R"("ads","display","complete version")")).Times(1));
}

TEST_F(ConnectTest, OnlyASlowSaveShowsAWait)
{
    startAs("Ada");
    endRunWith(100);
    click("btnConnect");
    // stepUntil() gives false when its 75 steps pass without the wait being seen, so a save that
    // is answered promptly shows none.
    EXPECT_FALSE(app->stepUntil([] { return shown("SavingScore") != nullptr; }, 75));
    ASSERT_TRUE(pressOnToMenu());

    tell("server", "SetScore", Conduct::Silent);
    endRunWith(200);
    // The player is connected by now, so the run's end saves without another click. The unanswered
    // save brings up the wait within 25 steps, and giving up on it removes the wait and leads to
    // the medals.
    waitFor("SavingScore", 25);
    EXPECT_EQ(textOf("SavingScore"), "Saving your score…");
    waitFor(MEDALS, TIME_OUT);
    EXPECT_FALSE(shown("SavingScore"));
}

TEST_F(ConnectTest, ThePortalEditionGoesStraightToTheMedals)
{
    startAs("Ada");
    // Set after the start and before the run ends, where it takes effect: the medals follow within
    // 5 steps, with no login and no score sent.
    Config::set("AndroidQor", true);
    endRunWith(100);
    waitFor(MEDALS, 5);
    EXPECT_EQ(count(takeCalls(), "server.SetScore"), 0);
}

TEST_F(ConnectTest, AReturnFromTheFanPageRefreshesTheLoginOnce)
{
    startAs("Ada");
    endRunWith(100);
    ASSERT_TRUE(pressOnToMenu());
    int logins = 0;
    // Listening starts after the run, so a login made on the way to the menu isn't counted.
    FacebookMgrVeska::getInstance().addEventListener(FacebookMgrEvent::READY, {nullptr, [&] { ++logins; }});
    click("btnCredits");
    click("btnFB");
    click("btnFB");
    // Two clicks and two returns still make one login: the first return uses up the pending
    // refresh.
    for (const bool active : {false, true, false, true})
        runtime().setActive(active);
    EXPECT_EQ(logins, 1);
}

} // namespace
} // namespace glisk
