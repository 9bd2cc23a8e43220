/*
 * Drives the queue of calls to the game server, in which one call is out at a time and the next
 * follows once it has ended. LocalGameServer answers by the conduct set for a method, while
 * LoopbackServer plays a gateway reached by address. Callbacks and bus events add their notes to
 * heard in the order they happen, and takeHeard() empties it between rounds. The player is whoever
 * FBAccessToken in Config belongs to when a call is made.
 */
#include "framework/gui/GUIDispatcher.hpp"
#include "framework/net/RemoteClientEvent.hpp"
#include "framework/system/Config.hpp"
#include "local/Accounts.hpp"
#include "local/server/LocalGameServer.hpp"
#include "local/server/LoopbackServer.hpp"
#include "runtime/amf/Amf.hpp"
#include "runtime/io/Digest.hpp"
#include "runtime/io/Json.hpp"
#include "runtime/io/Transfer.hpp"
#include "runtime/io/Transfers.hpp"
#include "runtime/outside/OutsideServices.hpp"
#include "services/veska/VeskaGameRemotingMgr.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/viral/FacebookMgrVeska.hpp"
#include "support/RuntimeTest.hpp"

#include <gmock/gmock.h>

namespace glisk {
namespace {

using testing::ElementsAre;

constexpr int TIME_LIMIT_FRAMES = Transfer::TIME_LIMIT_MILLIS / Runtime::FRAME_MILLIS;

class RemotingTest : public RuntimeTest
{
protected:
    void prepare() override
    {
        runtime().state<LocalGameServer>();
        Config::set("gateway", "https://gateway.glisk.example/amf");
        Config::set("service", "veska_glisk_mobile");
        Config::set("secureKey", "powderovermoonlight");
        connect("Ada");
        listenFor(RemoteClientEvent::FAILED, "FAILED");
    }

    void listenFor(EventType type, const char* note)
    {
        GUIDispatcher::getInstance().addEventListener(type,
                                                      {nullptr, [this, note] { heard.push_back(note); }});
    }

    // Makes the named account the current player by putting its token into Config. The uid is
    // returned for looking up what the server holds for that account.
    static std::string connect(const char* name)
    {
        Accounts& accounts = runtime().state<Accounts>();
        const std::string uid = accounts.signUp(name).uid;
        Config::set("FBAccessToken", accounts.issueToken(uid));
        return uid;
    }

    static VeskaGameRemotingMgr& remoting() { return VeskaLoader::getInstance().getRemotingGameMgr(); }
    static void setConduct(const char* method, Conduct conduct)
    {
        runtime().state<Conducts>().set("server", method, conduct);
    }

    // Returns the id that cancelCall() takes. The callbacks hold their own copy of the method name
    // because they run frames later, when the argument is gone.
    int call(const std::string& method, Value args = {})
    {
        return remoting().call(
            method, std::move(args),
            [this, method](const Value& response) { heard.push_back(method + " " + json::encode(response)); },
            [this, method](const Value&) { heard.push_back(method + " failed"); });
    }

    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};

TEST_F(RemotingTest, SendsOneCallAtATimeInOrder)
{
    listenFor(RemoteClientEvent::FULL_STACK, "FULL");
    listenFor(RemoteClientEvent::EMPTY_STACK, "EMPTY");
    for (int id = 0; id < 7; ++id)
        EXPECT_EQ(call(id % 2 ? "GetNbCash" : "GetNbZots"), id);
    // Two of the seven calls raise FULL, yet all seven were accepted and numbered.
    EXPECT_THAT(takeHeard(), ElementsAre("FULL", "FULL"));
    EXPECT_EQ(runtime().outside().takeCalls().size(), 1u);

    // The unknown id 99 must change nothing. Calls 0, 3, 5 and 6 remain and are answered in that
    // order, one a frame. EMPTY is heard before the answer to call 6, since the queue is empty as
    // soon as its last call leaves it.
    for (const int id : {1, 2, 4, 99})
        remoting().cancelCall(id);
    step(4);
    EXPECT_THAT(heard,
                ElementsAre("GetNbZots 150", "GetNbCash 10", "GetNbCash 10", "EMPTY", "GetNbZots 150"));
}

TEST_F(RemotingTest, AFailureEndsOnlyItsOwnCall)
{
    // Only silence raises FAILED on the bus as well; a refusal or an error is told to the caller
    // alone. In each case the call behind it still gets its answer.
    const std::pair<Conduct, std::vector<std::string>> cases[] = {
        {Conduct::Refuse, {"GetStock failed", "GetNbCash 10"}},
        {Conduct::Fail, {"GetStock failed", "GetNbCash 10"}},
        {Conduct::Silent, {"GetStock failed", "FAILED", "GetNbCash 10"}},
    };
    for (const auto& [conduct, expected] : cases) {
        setConduct("GetStock", conduct);
        call("GetStock");
        call("GetNbCash");
        step(TIME_LIMIT_FRAMES + 2);
        EXPECT_EQ(takeHeard(), expected);
        EXPECT_EQ(runtime().outside().takeCalls().size(), 2u) << "nothing is retried";

        // The cancelled call fails while the next one is still waiting.
        setConduct("GetNbZots", Conduct::Silent);
        const int cancelled = call("GetStock");
        // With this head start the silent call reaches 10 + TIME_LIMIT_FRAMES - 5 frames below, 5
        // past its limit, while the call made now stays short of its own.
        if (conduct == Conduct::Silent)
            step(10);
        const int waiting = call("GetNbZots");
        remoting().cancelCall(cancelled);
        step(TIME_LIMIT_FRAMES - 5);
        // A cancelled call fails without its callback and without the FAILED event.
        EXPECT_THAT(takeHeard(), ElementsAre());
        remoting().cancelCall(waiting);
        // Drops the calls of this part, so that the count of 2 holds again in the next round.
        runtime().outside().takeCalls();
    }
}

TEST_F(RemotingTest, FilesEachCallUnderTheAccountThatMadeIt)
{
    const std::string ada = connect("Ada");
    const Value friends = Value::list({"100000000000001"});
    // Goes out first, so that Ada's score is still waiting in the queue when Bo connects. It must
    // leave under Ada's account all the same.
    call("GetNbCash");
    call("SetScore", Value::map({{"score", 12'345}, {"stats", Value::map()}, {"friends", friends}}));
    const std::string bo = connect("Bo");
    call("SetScore", Value::map({{"score", 70}}));
    step(3);
    EXPECT_EQ(runtime().state<LocalGameServer>().holdings(ada)["score"], 12'345);
    EXPECT_EQ(runtime().state<LocalGameServer>().holdings(bo)["score"], 70);
}

TEST_F(RemotingTest, ReportsAnErrorThatNobodyWaitsFor)
{
    // Without a failure callback the server's message would vanish if it did not go to the log.
    remoting().call("UseItem", Value::map({{"id", "helmet"}}));
    step();
    EXPECT_TRUE(log.contains("Network error: You have none of these left."));
}

TEST_F(RemotingTest, AcceptsOnlyAProperAnswerFromAnotherGateway)
{
    // Guards the reply, token and request, which the gateway's handler shares with the test. All
    // of them are declared before the gateway and so outlive it.
    std::mutex mutex;
    std::string reply;
    std::string token;
    amf::Message request;
    const LoopbackServer gateway(1000, [&](const LoopbackServer::Question& question) {
        const std::scoped_lock lock(mutex);
        token = question.accessToken;
        request = amf::decode(question.body).at(0);
        return LoopbackServer::Reply{200, reply};
    });
    Config::set("gateway", gateway.address());
    // These characters have a meaning in a query, so the token arrives whole only if it is escaped
    // on the way.
    Config::set("FBAccessToken", "a&b=c+d");

    const auto result = [](const char* target, const char* record) {
        return amf::encode({{target, "null", json::decode(record)}});
    };
    // Ids count from 0, so the third reply, with 9 instead of 2, answers no call. A secure_check
    // that is missing or is 1 instead of true fails the call quietly. A wrong id, a null record,
    // another target or bytes that are not AMF raise FAILED too.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {result("/1/onResult", R"({"id":0,"secure_check":1,"response":5})"), {"Code failed"}},
        {result("/1/onResult", R"({"id":1,"response":5})"), {"Code failed"}},
        {result("/1/onResult", R"({"id":9,"secure_check":true})"), {"Code failed", "FAILED"}},
        {result("/1/onResult", "null"), {"Code failed", "FAILED"}},
        {result("/2/onResult", R"({"id":4,"secure_check":true})"), {"Code failed", "FAILED"}},
        {"<html>", {"Code failed", "FAILED"}},
        {result("/1/onResult", R"({"id":6,"secure_check":true,"response":5})"), {"Code 5"}},
    };
    for (const auto& [bytes, expected] : cases) {
        {
            // The inner block ends the lock before step(): the handler needs the mutex to answer,
            // and the call would otherwise wait for a reply that cannot come.
            const std::scoped_lock lock(mutex);
            reply = bytes;
        }
        const int id = call("Code", "X");
        step();
        EXPECT_EQ(takeHeard(), expected) << id;
    }
    const std::scoped_lock lock(mutex);
    EXPECT_EQ(token, "a&b=c+d");
    EXPECT_EQ(request.target, "veska_glisk_mobile.Proxy");
    // The last request is the seventh call, hence id 6. The hash is taken over the key, an
    // underscore and the token as it stands in Config, not in its escaped form.
    EXPECT_EQ(json::encode(request.body),
              R"([{"method":"Code","sending":false,"args":"X","id":6,"tick":0,"secure":")" +
                  digest::sha256("powderovermoonlight_a&b=c+d") + R"("}])");
}

TEST_F(RemotingTest, TheLogShowsNoQueryOfTheGateway)
{
    // The first address is refused for its plain http and the second is not, so the messages of
    // both paths are searched for the query.
    for (const char* gateway :
         {"http://gateway.glisk.example/amf?key=hush", "https://gateway.glisk.example/amf?key=hush"}) {
        Config::set("gateway", gateway);
        call("Init");
        step(2);
        // Without an outcome, the absence of the word from the log would prove nothing.
        EXPECT_FALSE(takeHeard().empty());
    }
    EXPECT_FALSE(log.contains("hush"));
}

TEST_F(RemotingTest, NeverSendsATokenInTheClear)
{
    Config::set("gateway", "http://gateway.glisk.example/amf");
    call("Init");
    // The refusal comes with the next frame and not inside call(), so the caller has the id before
    // any callback runs.
    EXPECT_THAT(heard, ElementsAre());
    step();
    EXPECT_THAT(heard, ElementsAre("Init failed", "FAILED"));
    EXPECT_TRUE(log.contains("neither https nor on this machine"));
    EXPECT_FALSE(log.contains(Config::get("FBAccessToken").toString()));
}

TEST_F(RemotingTest, NamesThePlayerWhoIsConnectedAtEachCall)
{
    settings.device = DeviceFacts::of(DeviceKind::Desktop);
    restart();
    std::vector<std::string> queries;
    runtime().state<Transfers>().silenceIf([&](const Request& request) {
        queries.push_back(request.address.substr(request.address.find('?')));
        // Returning true leaves the request unanswered, so Init stays open until it is cancelled.
        return true;
    });
    Config::set("FBAccessToken", "token");
    FacebookMgr& facebook = FacebookMgrVeska::getInstance();
    facebook.initialize(&stage(), "1", false);
    // The second id would add a parameter of its own if & and = were not escaped as %26 and %3D.
    for (const char* uid : {"7", "8&x=y"}) {
        Config::set("DEV_FB_ID", uid);
        facebook.logout();
        facebook.login();
        const int id = call("Init");
        step();
        // Makes room for the next round, whose Init would otherwise queue behind the silent one
        // and send no query.
        remoting().cancelCall(id);
    }
    EXPECT_THAT(queries, ElementsAre("?access_token=token&uid=7", "?access_token=token&uid=8%26x%3Dy"));
}

} // namespace
} // namespace glisk
