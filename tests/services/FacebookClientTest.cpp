#include "framework/gui/GUIDispatcher.hpp"
#include "framework/loader/VornLoader.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/io/Transfers.hpp"
#include "runtime/outside/OutsideServices.hpp"
#include "services/viral/FacebookGraphProfileApi.hpp"
#include "services/viral/FacebookMgrVeska.hpp"
#include "services/viral/FacebookStream.hpp"
#include "support/RuntimeTest.hpp"

#include <gmock/gmock.h>

namespace glisk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Kind = FacebookAnswer::Kind;

/// Past the watchdog's limit and its next check.
constexpr int TIME_OUT_FRAMES = 17 * 25;

/// Answers only when the test does.
class ManualBridge final : public FacebookBridge
{
public:
    void initialize(const std::string&) override {}
    bool isAuthenticated() const override { return authenticated; }
    std::string accessToken() const override { return "token"; }
    void authenticate(const std::string&, Reply reply) override { take("authenticate", reply); }
    void requestPublishPermissions(const std::string& what, Reply reply) override { take(what, reply); }
    void logout(Reply reply) override { take("logout", reply); }
    void showFeedDialog(const FeedDialog& dialog, Reply reply) override
    {
        take("feed " + dialog.name, reply);
    }

    void showRequestDialog(const RequestDialog& dialog, Reply reply) override
    {
        take("request except " + dialog.excludedIds, reply);
    }

    void graphRequest(const std::string& path, const std::string& method, const Value& parameters,
                      Reply reply) override
    {
        take(path == "/fql" ? parameters["q"].toString() : method + " " + path, reply);
    }

    bool authenticated = false;
    std::vector<std::string> requests;
    Reply last;

private:
    void take(std::string request, Reply reply)
    {
        requests.push_back(std::move(request));
        last = std::move(reply);
    }
};

Value rows(const char* field, std::initializer_list<const char*> ids)
{
    Value list = Value::list();
    for (const char* id : ids)
        list.push(Value::map({{field, id}}));
    return list;
}

class FacebookClientTest : public RuntimeTest
{
protected:
    void prepare() override
    {
        bridge = std::make_shared<ManualBridge>();
        if (settings.device.kind != DeviceKind::Desktop)
            runtime().outside().provide<FacebookBridge>(bridge);
        if (settings.device.kind != DeviceKind::Browser)
            client().initialize(&stage(), "1", false);
        for (const EventType type : {FacebookMgrEvent::READY, FacebookMgrEvent::CONNECTION_ERROR,
                                     FacebookMgrEvent::ON_GET_PICTURES, FacebookMgrEvent::DIALOG_CLOSE})
            hear(client(), type);
        hear(GUIDispatcher::getInstance(), FacebookMgrEvent::ERROR);
    }

    void hear(EventDispatcher& source, EventType type)
    {
        source.addEventListener(type,
                                {nullptr, [this](const Event& event) { events.push_back(event.type()); }});
    }

    static FacebookMgr& client() { return FacebookMgrVeska::getInstance(); }
    void answer(const FacebookAnswer& what) { FacebookBridge::Reply(bridge->last)(what); }
    void respond(Value payload) { answer({Kind::RawResponse, Value::map({{"data", std::move(payload)}})}); }
    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

    FacebookMgr::Result keepResult()
    {
        return [this](const Value& result, const std::string&) { results.push_back(result); };
    }

    void logInAs(const char* uid)
    {
        client().login();
        answer({Kind::LoginSucceeded});
        respond(rows("uid", {uid}));
    }

    void logOut()
    {
        client().logout();
        answer({Kind::LoggedOut});
    }

    std::shared_ptr<ManualBridge> bridge;
    std::vector<std::string> events;
    std::vector<Value> results;
};

TEST_F(FacebookClientTest, LoginSortsTheFriendsAndAsksForThemOncePerAccount)
{
    EXPECT_THROW(client().getAccesToken(), Error);
    logInAs("1");
    respond(rows("id", {"2", "3"}));
    EXPECT_THAT(events, IsEmpty());
    respond(rows("uid", {"3", "4"}));
    EXPECT_THAT(takeEvents(), ElementsAre(FacebookMgrEvent::READY));
    EXPECT_THAT(uidsOf(client().getFriendsGame()), ElementsAre("3", "4"));
    EXPECT_THAT(uidsOf(client().getFriendsNoGame()), ElementsAre("2"));
    EXPECT_EQ(client().getAccesToken(), "token");

    logOut();
    logInAs("1");
    EXPECT_THAT(bridge->requests.back(), HasSubstr("is_app_user"));
    respond(Value::map({{"error", "no"}}));
    EXPECT_THAT(uidsOf(client().getFriendsNoGame()), ElementsAre("2", "3"));

    logOut();
    logInAs("9");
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
        step(TIME_OUT_FRAMES);
        EXPECT_THAT(takeEvents(), ElementsAre(FacebookMgrEvent::CONNECTION_ERROR));
        EXPECT_FALSE(client().isConnected());
    }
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
    EXPECT_EQ(done, 1);
    EXPECT_THAT(bridge->requests, IsEmpty());

    client().logout([&] { ++done; }, true);
    step(15 * 25);
    EXPECT_EQ(done, 1);
    step(2 * 25);
    EXPECT_EQ(done, 2);
}

TEST_F(FacebookClientTest, AnAnswerToAReplacedOrTimedOutRequestReachesNobody)
{
    client().fqlQuery("first", keepResult());
    const auto replaced = bridge->last;
    client().fqlQuery("second", keepResult());
    replaced({Kind::RawResponse, true});
    EXPECT_THAT(results, IsEmpty());

    step(TIME_OUT_FRAMES);
    answer({Kind::RawResponse, true});
    EXPECT_EQ(Value(results), Value::list({Value()}));
}

TEST_F(FacebookClientTest, WithoutABridgeEachRequestAnswersOnceWithNoResult)
{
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
    EXPECT_EQ(Value(results), Value(Value::List(4)));
}

TEST_F(FacebookClientTest, OnlyDigitsEnterAQueryOrAPath)
{
    const std::string hostile = "1) OR (1";
    client().getLikes({{"page", hostile}}, keepResult());
    client().getApiProfileById("../me");
    client().getPicturesApi(hostile, true);
    client().askPublishStreamToFriendByID(*make<FacebookStream>(FacebookStream::Content{}), "me/photos?");
    EXPECT_THAT(bridge->requests, IsEmpty());

    client().getPicturesProfiles({"7", hostile});
    EXPECT_THAT(bridge->requests, ElementsAre("SELECT uid,first_name,pic_square FROM user WHERE uid IN (7)"));

    client().deleteAllRequest();
    bridge->requests.clear();
    respond(rows("request_id", {"12_34", "me/permissions"}));
    EXPECT_THAT(bridge->requests, ElementsAre("DELETE 12_34"));
}

TEST_F(FacebookClientTest, ARowSetsOnlyTheNetworksFieldsAndOnlyTrustedPictures)
{
    FacebookGraphUser user;
    user.load(Value::map({{"register", true}, {"sex", "femme"}, {"birthday_date", "03/15"}}));
    EXPECT_FALSE(user.registered);
    EXPECT_EQ(user.getGender(), FacebookGraphUser::GENDER_WOMAN);
    EXPECT_EQ(user.age(), -1);

    const std::pair<const char*, bool> pictures[] = {
        {"https://a.example/1.png", true}, {"http://127.0.0.1:8/1.png", true},
        {"http://a.example/1.png", false}, {"file:///etc/passwd", false},
        {"symbols/kit.symbols", false},    {"https://a.example/none.php", false}};
    for (const auto& [address, kept] : pictures) {
        user.load(Value::map({{"pic_square", address}}));
        EXPECT_EQ(user.picture(), kept ? address : "");
    }
}

TEST_F(FacebookClientTest, APictureThatFailsCountsAsNoneAndItsBatchGoesOn)
{
    const std::string lost = "https://a.example/lost.png";
    const std::string known = "https://a.example/known.png";
    runtime().state<Transfers>().silenceIf([](const Request&) { return true; });
    VornLoader::setContent(known, Value::object(make<Bitmap>()));
    std::vector<std::string> ready;
    client().addEventListener(FacebookMgrEvent::ON_READY_PICTURE,
                              {nullptr, [&](const FacebookMgrEvent& event) {
                                   ready.push_back(event.user()->uid + " " + event.user()->picture());
                               }});

    client().getPicturesProfiles({"1", "2", "3"});
    respond(Value::list({Value::map({{"uid", "1"}, {"pic_square", lost}}),
                         Value::map({{"uid", "2"}, {"pic_square", known}})}));
    step(TIME_OUT_FRAMES);
    EXPECT_THAT(ready, ElementsAre("3 ", "1 ", "2 " + known));
    EXPECT_THAT(takeEvents(), ElementsAre(FacebookMgrEvent::ON_GET_PICTURES));

    client().getPicturesProfiles({"1", "2"});
    EXPECT_EQ(bridge->requests.size(), 1u) << "both are cached";
    EXPECT_THAT(takeEvents(), ElementsAre(FacebookMgrEvent::ON_GET_PICTURES));
}

TEST_F(FacebookClientTest, DialogsListTheirRecipientsAndARefusedPermissionIsAnnounced)
{
    client().inviteUnregisteredFriends("Come and ride", keepResult());
    step(TIME_OUT_FRAMES);
    answer({Kind::DialogFinished, Value::map({{"request", "5"}, {"to[0]", "7"}, {"to[1]", "8"}})});
    ASSERT_EQ(results.size(), 1u);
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

TEST_F(FacebookClientTest, APageAndAnApplicationLoadTheirOwnFieldsAndPicture)
{
    const std::string picture = "https://a.example/logo.png";
    VornLoader::setContent(picture, Value::object(make<Bitmap>()));
    std::vector<std::string> ready;
    client().addEventListener(FacebookMgrEvent::ON_READY_PICTURE,
                              {nullptr, [&](const FacebookMgrEvent& event) {
                                   ready.push_back(event.profileApi()->getNameApi() + " " +
                                                   event.profileApi()->getImage());
                               }});

    client().getPicturesApi("5", true);
    respond(Value::list({Value::map({{"name", "Page"}, {"pic_square", picture}})}));
    client().getPicturesApi("6", false);
    respond(
        Value::list({Value::map({{"display_name", "Game"}, {"logo_url", "https://a.example/none.php"}})}));
    EXPECT_THAT(ready, ElementsAre("Page " + picture, "Game "));
    EXPECT_THAT(bridge->requests, ElementsAre(HasSubstr("FROM page WHERE page_id = 5"),
                                              HasSubstr("FROM application WHERE app_id = 6")));
}

} // namespace
} // namespace glisk
