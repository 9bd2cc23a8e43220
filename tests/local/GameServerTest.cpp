/*
 * Drives the local game server through its gateway address and compares the answers with what the
 * server and the accounts then hold. A test signs players up by name, sends a signed envelope as
 * one of them and reads the answer or the word "fault". State carries over within a test, so the
 * order of sends, clock changes and restarts decides the expected values.
 */
#include "local/GameServerTest.hpp"

#include "runtime/core/Text.hpp"
#include "runtime/graphics/BitmapData.hpp"
#include "runtime/io/XmlDocument.hpp"
#include "runtime/outside/OutsideServices.hpp"
#include <filesystem>

namespace glisk {
namespace {

TEST_F(GameServerTest, TakesThePlayerFromAVerifiedToken)
{
    // The fixture has already asked for the server, so this shows that making it writes nothing.
    // It must stay ahead of the first sign-up, which puts accounts on disk.
    EXPECT_FALSE(std::filesystem::exists(storage().pathOf("local"))) << "nothing starts before it is needed";
    const std::string token = tokenOf("Ada");
    const std::string revoked = tokenOf("Bo");
    accounts().revokeTokens(uid("Bo"));
    const Value score = Value::map({{"score", 900}});

    // The query's token is genuine here, but the envelope is signed for "other", so the digests
    // differ. The next two sends are signed consistently and fail on the token alone: one was
    // never issued, one was revoked.
    EXPECT_EQ(send("?access_token=" + token, envelope("other", "SetScore", score))["secure_check"], false);
    EXPECT_EQ(send("?access_token=made-up", envelope("made-up", "SetScore", score))["secure_check"], false);
    EXPECT_EQ(send("?access_token=" + revoked, envelope(revoked, "SetScore", score))["secure_check"], false);
    EXPECT_EQ(held("Ada", "score"), 0);

    // The uid of Bo in the query must have no effect: the score belongs to the owner of the token.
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
    // The push id may be stored only as its digest. Finding the digest also proves that the raw
    // file bytes can be searched, without which the checks for absence below would mean little.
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
    // Comparing the holdings as a whole catches a side effect on a field that no row names.
    EXPECT_EQ(server().holdings(uid("Ada")), before);
}

TEST_F(GameServerTest, PagesThroughBestScores)
{
    // P1 to P7 start with 700, 600 and so on down to 100. The later 5 must not lower P1's best,
    // and P2 reaches 700 after the clock has moved on, so P1 wins the tie.
    for (int player = 1; player <= 7; ++player)
        setScore(fmt::format("P{}", player), 800 - 100 * player);
    setScore("P1", 5);
    clock.advance(1000);
    setScore("P2", 700);
    restart();

    // Number 0 asks for the page that holds the caller: with six to a page, P6 is on page 1 and
    // P7, ranked seventh, on page 2. A caller without a score gets page 1, and 99 falls back to
    // the last page. Null ids rank everybody, an empty list nobody.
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
    // The asset is an SVG, yet it is asked for as red.png and arrives as a bitmap of 8 by 4. The
    // corner at 7, 3 is red only if the 2 by 1 view box was scaled up by four.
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
    // The bytes must be in place before the first use opens the store. setScore() then checks that
    // the server still accepts a score.
    storage().writeNow("local/server.sqlite", std::string(2000, 'x'));
    setScore("Ada", 10);
    EXPECT_EQ(storage().read("local/server.sqlite.damaged"), std::string(2000, 'x'));
}

} // namespace
} // namespace glisk
