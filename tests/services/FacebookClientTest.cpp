/*
 * Drives the Facebook client through login, friends, requests, dialogs and posts, with a bridge
 * that answers when the test tells it to. A test calls the client, looks at what reached the
 * bridge, then answers and checks the events or results that come out. Stepping the runtime past
 * the watchdog's limit covers requests that get no answer. Changing the device and restarting
 * covers platforms where the client has no usable bridge.
 */
#include "services/FacebookClientTest.hpp"

#include "runtime/core/Error.hpp"
#include "services/viral/FacebookStream.hpp"

namespace glisk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST_F(FacebookClientTest, LoginSortsTheFriendsAndAsksForThemOncePerAccount)
{
    EXPECT_THROW(client().getAccesToken(), Error);
    logInAs("1");
    // The first answer lists friends, the second those who have the game, and READY waits for
    // both. Of 2 and 3, just 3 is in the second list, so 2 is left as a friend without the game.
    respond(rows("id", {"2", "3"}));
    EXPECT_THAT(events, IsEmpty());
    respond(rows("uid", {"3", "4"}));
    EXPECT_THAT(takeEvents(), ElementsAre(FacebookMgrEvent::READY));
    EXPECT_THAT(uidsOf(client().getFriendsGame()), ElementsAre("3", "4"));
    EXPECT_THAT(uidsOf(client().getFriendsNoGame()), ElementsAre("2"));
    EXPECT_EQ(client().getAccesToken(), "token");

    logOut();
    logInAs("1");
    // The same account logs in again: its friends are remembered, and the last request already
    // asks who has the game.
    EXPECT_THAT(bridge->requests.back(), HasSubstr("is_app_user"));
    respond(Value::map({{"error", "no"}}));
    // When that query fails, the remembered friends count as not having the game.
    EXPECT_THAT(uidsOf(client().getFriendsNoGame()), ElementsAre("2", "3"));

    logOut();
    logInAs("9");
    // Another account must not see the previous one's friends, so they are dropped and asked for
    // again.
    EXPECT_EQ(bridge->requests.back(), "GET /me/friends");
    EXPECT_THAT(client().getMapFriends(), IsEmpty());
}

TEST_F(FacebookClientTest, EveryWayALoginCanGoWrongEndsIt)
{
    for (const Kind kind : {Kind::LoginCancelled, Kind::LoginFailed, Kind::ReadPermissionFailed,
                            Kind::SessionInvalidated, Kind::LoggedOut}) {
        client().login();
        answer({kind});
        EXPECT_EQ(events.empty(), kind == Kind::LoggedOut) << "only a stray logout is left to the watchdog";
        // For the other kinds the event is already there, and waiting past the limit must not add
        // a second.
        step(TIME_OUT_FRAMES);
        EXPECT_THAT(takeEvents(), ElementsAre(FacebookMgrEvent::CONNECTION_ERROR));
        EXPECT_FALSE(client().isConnected());
    }
    // A profile without a usable id ends the login: none at all, an empty list, or an id that is
    // no plain number.
    for (const Value& profile : {Value(), Value::list(), rows("uid", {"1 OR 1"})}) {
        client().login();
        answer({Kind::LoginSucceeded});
        respond(profile);
        EXPECT_THAT(takeEvents(), ElementsAre(FacebookMgrEvent::ERROR));
        EXPECT_FALSE(client().isConnected());
    }
}

TEST_F(FacebookClientTest, OnlyAForcedLogoutReachesTheBridgeBeforeALoginAndItIsWatched)
{
    int done = 0;
    client().logout([&] { ++done; });
    // With nobody logged in, an ordinary logout is done at once and leaves the bridge alone.
    EXPECT_EQ(done, 1);
    EXPECT_THAT(bridge->requests, IsEmpty());

    client().logout([&] { ++done; }, true);
    // After 375 steps the forced logout is still waiting; 50 more reach the 425 of
    // TIME_OUT_FRAMES, and it is reported done without an answer.
    step(15 * 25);
    EXPECT_EQ(done, 1);
    step(2 * 25);
    EXPECT_EQ(done, 2);
}

TEST_F(FacebookClientTest, AnAnswerToAReplacedOrTimedOutRequestReachesNobody)
{
    client().fqlQuery("first", keepResult());
    // Copied now, because the next request overwrites the bridge's last reply.
    const auto replaced = bridge->last;
    client().fqlQuery("second", keepResult());
    replaced({Kind::RawResponse, true});
    EXPECT_THAT(results, IsEmpty());

    step(TIME_OUT_FRAMES);
    answer({Kind::RawResponse, true});
    // The one empty result comes from the time-out; neither late answer of true gets through.
    EXPECT_EQ(Value(results), Value::list({Value()}));
}

TEST_F(FacebookClientTest, WithoutABridgeEachRequestAnswersOnceWithNoResult)
{
    // In this setting the fixture leaves the client uninitialized, and on the desktop below it
    // provides no bridge.
    settings.device = DeviceFacts::of(DeviceKind::Browser);
    restart();
    client().login();
    EXPECT_THAT(takeEvents(), ElementsAre(FacebookMgrEvent::CONNECTION_ERROR));

    settings.device = DeviceFacts::of(DeviceKind::Desktop);
    restart();
    client().login();
    EXPECT_THAT(takeEvents(), ElementsAre(FacebookMgrEvent::READY));
    EXPECT_EQ(client().getMyProfile()->first_name, "DolmUser");
    EXPECT_EQ(client().getAccesToken(), "");

    client().fqlQuery("query", keepResult());
    client().getLikes({{"page", "1"}}, keepResult());
    client().requestNewFacebookPublishPermissions("publish_actions", keepResult());
    client().inviteUnregisteredFriends("message", keepResult());
    step(TIME_OUT_FRAMES);
    // One empty result for each of the four requests, and none added by the wait.
    EXPECT_EQ(Value(results), Value(Value::List(4)));
}

TEST_F(FacebookClientTest, DialogsListTheirRecipientsAndARefusedPermissionIsAnnounced)
{
    client().inviteUnregisteredFriends("Come and ride", keepResult());
    // An open dialog is not cut off by the watchdog, so the later answer still counts.
    step(TIME_OUT_FRAMES);
    answer({Kind::DialogFinished, Value::map({{"request", "5"}, {"to[0]", "7"}, {"to[1]", "8"}})});
    ASSERT_EQ(results.size(), 1u);
    // The numbered fields to[0] and to[1] are gathered into one list.
    EXPECT_EQ(results[0]["to"], Value::list({"7", "8"}));

    client().requestNewFacebookPublishPermissions("publish_actions", keepResult());
    answer({Kind::PublishPermissionFailed, {}, "denied"});
    EXPECT_THAT(events, ElementsAre(FacebookMgrEvent::DIALOG_CLOSE));
}

TEST_F(FacebookClientTest, AnOldIosFailsWithoutAskingTheBridge)
{
    settings.device = DeviceFacts::of(DeviceKind::Ios);
    settings.device.os = "iPhone OS 5.1";
    restart();
    client().login();
    EXPECT_THAT(takeEvents(), ElementsAre(FacebookMgrEvent::CONNECTION_ERROR));
    EXPECT_THAT(bridge->requests, IsEmpty());
}

TEST_F(FacebookClientTest, AFeedPostReportsWhetherItWasTaken)
{
    GUIDispatcher::getInstance().addEventListener(
        FacebookMgrEvent::COMPLETE, {nullptr, [this](const FacebookMgrEvent& event) {
                                         // The outcome of a post arrives as an event on the shared
                                         // dispatcher, not through a callback.
                                         results.push_back(std::get<Value>(event.datas)["success"]);
                                     }});
    const auto post = make<FacebookStream>(FacebookStream::Content{});
    client().askPublishStream(*post);
    respond(Value::map({{"id", "1_2"}}));
    client().askPublishStreamToFriendByID(*post, "7");
    answer({Kind::RequestFailed, {}, "denied"});
    EXPECT_THAT(bridge->requests, ElementsAre("POST /me/feed", "POST /7/feed"));
    EXPECT_EQ(Value(results), Value::list({true, false}));
}

} // namespace
} // namespace glisk
