#include "local/Accounts.hpp"
#include "local/server/LocalGameServer.hpp"
#include "local/server/LoopbackServer.hpp"
#include "runtime/amf/RemotingConnection.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/graphics/BitmapData.hpp"
#include "runtime/io/Digest.hpp"
#include "runtime/io/Json.hpp"
#include "runtime/io/Storage.hpp"
#include "runtime/io/Transfer.hpp"
#include "runtime/io/XmlDocument.hpp"
#include "runtime/outside/OutsideServices.hpp"
#include "support/RuntimeTest.hpp"

#include <arpa/inet.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

namespace glisk {
namespace {

constexpr std::int64_t DAY_MILLIS = 86'400'000;
const std::string GATEWAY = "https://gateway.glisk.example/amf";

class GameServerTest : public RuntimeTest
{
protected:
    void prepare() override { server(); }

    static LocalGameServer& server() { return runtime().state<LocalGameServer>(); }
    static Accounts& accounts() { return runtime().state<Accounts>(); }
    static std::string uid(const std::string& name) { return accounts().signUp(name).uid; }
    static std::string tokenOf(const std::string& name) { return accounts().issueToken(uid(name)); }
    static Value held(const std::string& name, const char* what)
    {
        return server().holdings(uid(name))[what];
    }

    /// The answer record, or "fault".
    Value send(const std::string& query, const Value& envelope)
    {
        Value outcome;
        make<RemotingConnection>(GATEWAY + query)
            ->call("any.Proxy", {envelope},
                   {[&](const Value& answer) { outcome = answer; }, [&](const Value&) { outcome = "fault"; },
                    [](const Value& error) { ADD_FAILURE() << json::encode(error); }});
        step();
        return outcome;
    }

    static Value envelope(const std::string& token, const char* method, const Value& args)
    {
        const std::string secure = digest::sha256("powderovermoonlight_" + token);
        return Value::map({{"method", method}, {"args", args}, {"id", 7}, {"secure", secure}});
    }

    /// The method's result as that player, or "fault".
    Value call(const std::string& name, const char* method, const std::string& argsJson = "null")
    {
        const std::string token = tokenOf(name);
        const Value answer = send("?access_token=" + token, envelope(token, method, json::decode(argsJson)));
        return answer.isMap() ? answer["response"] : answer;
    }

    void setScore(const std::string& name, int score)
    {
        ASSERT_EQ(call(name, "SetScore", fmt::format(R"({{"score":{}}})", score)), true);
    }

    Response fetch(Request request)
    {
        Response result;
        Transfer::start(std::move(request), [&](const Response& response) { result = response; });
        step();
        return result;
    }

    static Storage& storage() { return runtime().state<Storage>(); }
};

TEST_F(GameServerTest, TakesThePlayerFromAVerifiedToken)
{
    EXPECT_FALSE(std::filesystem::exists(storage().pathOf("local"))) << "nothing starts before it is needed";
    const std::string token = tokenOf("Ada");
    const std::string revoked = tokenOf("Bo");
    accounts().revokeTokens(uid("Bo"));
    const Value score = Value::map({{"score", 900}});

    EXPECT_EQ(send("?access_token=" + token, envelope("other", "SetScore", score))["secure_check"], false);
    EXPECT_EQ(send("?access_token=made-up", envelope("made-up", "SetScore", score))["secure_check"], false);
    EXPECT_EQ(send("?access_token=" + revoked, envelope(revoked, "SetScore", score))["secure_check"], false);
    EXPECT_EQ(held("Ada", "score"), 0);

    const Value answer =
        send("?access_token=" + token + "&uid=" + uid("Bo"), envelope(token, "SetScore", score));
    EXPECT_EQ(json::encode(answer), R"({"id":7,"secure_check":true,"response":true})");
    EXPECT_EQ(held("Ada", "score"), 900);
    EXPECT_EQ(held("Bo", "score"), 0);
}

TEST_F(GameServerTest, KeepsSecretsOutOfTheLogTheCallsAndTheDisk)
{
    const std::string token = tokenOf("Ada");
    send("?access_token=" + token, envelope(token, "Init", Value::map({{"id_push", "PUSH-SECRET"}})));
    send("?push_registering=true",
         json::decode(R"({"method":"RegisterDevice","args":{"uid":"PUSH-SECRET","os":"ios"}})"));
    call("Ada", "Code", R"("CODE-SECRET")");

    std::string seen = *storage().read("local/server.sqlite") + *storage().read("local/accounts.sqlite");
    EXPECT_TRUE(text::contains(seen, digest::sha256("PUSH-SECRET")));
    std::vector<std::string> names;
    for (const OutsideCall& recorded : runtime().outside().takeCalls()) {
        names.push_back(recorded.service + "." + recorded.call);
        seen += json::encode(recorded.args);
    }
    EXPECT_EQ(text::join(names, " "), "server.Init server.RegisterDevice server.Code");
    seen += text::join(log.lines(), "\n");
    EXPECT_FALSE(text::contains(seen, token));
    EXPECT_FALSE(text::contains(seen, "SECRET"));
    EXPECT_EQ(std::filesystem::status(storage().pathOf("local/server.sqlite")).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(GameServerTest, BadRequestsHarmNothing)
{
    const Value before = server().holdings(uid("Ada"));
    const std::pair<const char*, const char*> cases[] = {
        {"CheatGain", R"({"zots":5})"},
        {"SetScore", "null"},
        {"SetScore", R"({"score":"1; DROP TABLE players"})"},
        {"SetScore", R"({"score":-1})"},
        {"SetScore", R"({"score":1e30})"},
        {"GetScores", R"({"page":1,"length":0})"},
        {"UpdateRecords", "3"},
        {"SetSoundSetting", R"("loud")"},
        {"RegisterGifts", "{}"},
        {"RegisterDevice", "{}"},
    };
    for (const auto& [method, args] : cases)
        EXPECT_EQ(call("Ada", method, args), "fault") << method << args;
    EXPECT_EQ(send("", "no envelope"), "fault");
    EXPECT_EQ(fetch({GATEWAY, "no packet"}).status, 400);
    EXPECT_FALSE(fetch({GATEWAY, std::string(300'000, 'x')}).ok());
    EXPECT_EQ(server().holdings(uid("Ada")), before);
}

TEST_F(GameServerTest, PagesThroughBestScores)
{
    for (int player = 1; player <= 7; ++player)
        setScore(fmt::format("P{}", player), 800 - 100 * player);
    setScore("P1", 5);
    clock.advance(1000);
    setScore("P2", 700);
    restart();

    const auto page = [&](const char* name, int number, const Value& ids = {}) {
        const Value answer = call(name, "GetScores",
                                  json::encode(Value::map({{"page", number}, {"length", 6}, {"ids", ids}})));
        std::string summary =
            fmt::format("page {}, {} in all:", answer["page"].toInt(), answer["max"].toInt());
        for (const Value& entry : answer["scores"].items())
            summary += fmt::format(" {}={}", accounts().findByUid(entry["id"].toString())->name,
                                   entry["score"].toInt());
        return summary;
    };
    const char* first = "page 1, 7 in all: P1=700 P2=700 P3=500 P4=400 P5=300 P6=200";
    EXPECT_EQ(page("P6", 0), first);
    EXPECT_EQ(page("Newcomer", 0), first);
    EXPECT_EQ(page("P7", 0), "page 2, 7 in all: P7=100");
    EXPECT_EQ(page("P1", 99), "page 2, 7 in all: P7=100");
    EXPECT_EQ(page("P7", 0, Value::list({uid("P7"), uid("P3"), "' OR 1=1"})),
              "page 1, 2 in all: P3=500 P7=100");
    EXPECT_EQ(page("P7", 0, Value::list()), "page 1, 0 in all:");
}

TEST_F(GameServerTest, SellsAtItsOwnPricesAndKeepsTheProfile)
{
    settings.launchParameters.set("startingEnergy", "0");
    settings.device.language = "de";
    restart();
    EXPECT_EQ(call("Ada", "BuyItemWithZots", R"({"id":"shared_energy_small_5","price":1})"), true);
    EXPECT_EQ(call("Ada", "BuyItemWithCash", R"({"id":"glisk_helmet_5"})"), true);
    const std::tuple<const char*, const char*, const char*> refusals[] = {
        {"BuyItemWithZots", "shared_energy_full", "nicht genug Zots"},
        {"BuyItemWithCash", "shared_energy_full", "nicht genug Cash"},
        {"BuyItemWithZots", "glisk_helmet_10", "nicht angeboten"},
        {"BuyItemWithCash", "yacht", "nicht angeboten"},
        {"UseItem", "energy_full", "nichts mehr"},
    };
    for (const auto& [method, id, reason] : refusals) {
        const Value answer = call("Ada", method, fmt::format(R"({{"id":"{}"}})", id));
        EXPECT_TRUE(text::contains(answer["error"].toString(), reason)) << method << id;
    }
    call("Ada", "UseItem", R"({"id":"energy_small"})");
    call("Ada", "UpdateRecords", R"({"stats":{"a<b":1}})");
    call("Ada", "SetSoundSetting", R"("false")");
    server().creditCashPack(uid("Ada"), "cash_pack_50");
    EXPECT_THROW(server().creditCashPack(uid("Ada"), "cash_pack_51"), Error);
    server().creditOffer(uid("Ada"));
    server().creditVideo(uid("Ada"));
    clock.advance(120'000);
    restart();

    EXPECT_EQ(call("Ada", "GetNbCash"), 57);
    EXPECT_EQ(json::encode(call("Ada", "GetStock")),
              R"({"energy_medium":{"nb":1},"energy_small":{"nb":4},"helmet":{"nb":5}})");
    EXPECT_EQ(held("Ada", "soundOn"), false);
    const Value login = call("Ada", "Init", "{}");
    EXPECT_EQ(login["zots"], 65);
    const auto profile = XmlDocument::parse(login["profile"]["profile"].toString());
    const auto inventory = profile->root().first_element_by_path("profile/inventory");
    EXPECT_EQ(inventory.child("stock").find_child_by_attribute("id", "helmet").text().as_int(), 5);
    EXPECT_EQ(inventory.child("energy").child("value").text().as_int(), 25 + 2);
    EXPECT_STREQ(profile->root().child_value("records"), R"({"stats":{"a<b":1}})");
}

TEST_F(GameServerTest, PaysACodeOnceToEachPlayer)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Ada", R"(" welcome ")", R"({"code":1,"gains":100})"},
        {"Ada", R"("WELCOME")", R"({"code":2,"gains":0})"},
        {"Bo", R"("WELCOME")", R"({"code":1,"gains":100})"},
        {"Ada", R"("LASTWINTER")", R"({"code":3,"gains":0})"},
        {"Ada", R"("")", R"({"code":0,"gains":0})"},
    };
    for (const auto& [name, code, expected] : cases)
        EXPECT_EQ(json::encode(call(name, "Code", code)), expected) << name << code;
    EXPECT_EQ(call("Ada", "GetNbZots"), 250);
}

TEST_F(GameServerTest, DeliversAGiftOnceFromItsRealSender)
{
    const auto gift = [](const char* to, const char* article) {
        return Value::map({{"idRequest", "1_2"}, {"from", uid("Eve")}, {"to", uid(to)}, {"type", article}});
    };
    const Value good = gift("Bo", "glisk_helmet");
    for (const Value& bad : {gift("Ada", "glisk_helmet"), gift("Eve", "glisk_helmet_10")})
        EXPECT_EQ(call("Ada", "RegisterGifts", json::encode(Value::list({good, bad}))), "fault");
    EXPECT_EQ(call("Ada", "RegisterGifts", json::encode(Value::list({good, good}))), true);

    EXPECT_EQ(call("Bo", "Init", R"({"game_version":"glisk_mobile"})")["gifts"]["received"].size(), 0u);
    const Value received = call("Bo", "Init", "{}")["gifts"]["received"];
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received.item(0)["from"], uid("Ada"));
    EXPECT_EQ(call("Bo", "Init", "{}")["gifts"]["received"].size(), 0u);
    EXPECT_EQ(held("Bo", "stock"), Value::map({{"helmet", 1}}));
    EXPECT_EQ(call("Ada", "Init", "{}")["gifts"]["sent"], received);
}

TEST_F(GameServerTest, PaysTheUnlockedSlotsOnceADay)
{
    const char* claimAll = R"({"nbAppFriends":9,"likeGame":true,"likeTarvik":true})";
    const auto spin = [&](int days, std::initializer_list<std::size_t> paidSlots) {
        const Value login = call("Ada", "Init", "{}");
        EXPECT_EQ(login["slotMachine"]["status"], 0);
        EXPECT_EQ(login["slotMachine"]["consecutive_days"], days);
        const Value gains = json::decode(login["slotMachine"]["slot_values"].toString());
        int expected = login["zots"].toInt();
        for (const std::size_t slot : paidSlots)
            expected += std::stoi(gains.item(slot).toString().substr(std::size("zots") - 1));

        EXPECT_EQ(call("Ada", "ValidSlotMachine", claimAll), true);
        restart();
        EXPECT_EQ(call("Ada", "Init", "{}")["slotMachine"]["status"], 1);
        EXPECT_EQ(call("Ada", "ValidSlotMachine", claimAll), false);
        EXPECT_EQ(held("Ada", "zots"), expected) << "on day " << days;
        clock.advance(DAY_MILLIS);
    };
    spin(1, {0});
    accounts().setLikes(uid("Ada"), LocalGameServer::GAME_PAGE_ID, true);
    spin(2, {0, 1});
    accounts().setLikes(uid("Ada"), LocalGameServer::MAKER_PAGE_ID, true);
    spin(3, {0, 1, 2, 3});
    for (const char* name : {"B", "C", "D", "E", "F"})
        uid(name);
    clock.advance(DAY_MILLIS);
    spin(1, {0, 3, 4});
}

TEST_F(GameServerTest, ServesItsFilesAndAvatarsAndNothingElse)
{
    runtime().assets().put("server/thumbs/red.svg",
                           R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4"
        viewBox="0 0 2 1"><rect width="2" height="1" fill="red"/></svg>)");
    const Value parameters = LocalGameServer::launchParameters();
    for (const char* key :
         {"shopDatas", "giftsDatas", "currenciesDatas", "itemsDatas", "winAndUseDatas", "shopUrl"})
        EXPECT_TRUE(XmlDocument::parse(fetch({parameters[key].toString() + "?123"}).body)->root()) << key;

    const std::string thumbs = parameters["pathShopThumb"].toString();
    const auto thumb = BitmapData::decode(fetch({thumbs + "red.png"}).body);
    EXPECT_EQ(thumb->width(), 8);
    EXPECT_EQ(thumb->getPixel32(7, 3), 0xFFFF0000);
    EXPECT_EQ(fetch({thumbs + "..%2F..%2Fconfig%2Fserver.xml"}).status, 404);

    const auto avatar = [&](const char* name) {
        return BitmapData::decode(fetch({Accounts::avatarAddress(uid(name))}).body);
    };
    EXPECT_TRUE(avatar("Ada")->samePixels(*avatar("Ada")));
    EXPECT_FALSE(avatar("Ada")->samePixels(*avatar("Bo")));
    EXPECT_EQ(fetch({Accounts::avatarAddress("5")}).status, 404);
}

TEST_F(GameServerTest, SetsADamagedStoreAsideAndGoesOn)
{
    storage().writeNow("local/server.sqlite", std::string(2000, 'x'));
    setScore("Ada", 10);
    EXPECT_EQ(storage().read("local/server.sqlite.damaged"), std::string(2000, 'x'));
}

TEST(LoopbackServerTest, StopsAtOnceDespiteAnIdleConnection)
{
    auto server =
        std::make_unique<LoopbackServer>(100, [](const auto&) { return LoopbackServer::Reply{200}; });
    const int port = std::stoi(server->address().substr(server->address().rfind(':') + 1));
    const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
    const auto connectTo = [&] {
        const int client = ::socket(AF_INET, SOCK_STREAM, 0);
        EXPECT_EQ(::connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        return client;
    };
    // Connections are taken in order, so an answer on the second shows that the first is being waited on.
    const int idle = connectTo();
    const int busy = connectTo();
    char answer = 0;
    ASSERT_EQ(::write(busy, "GET / HTTP/1.1\r\n\r\n", 18), 18);
    ASSERT_EQ(::read(busy, &answer, 1), 1);

    const auto start = std::chrono::steady_clock::now();
    server.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    ::close(idle);
    ::close(busy);
}

} // namespace
} // namespace glisk
