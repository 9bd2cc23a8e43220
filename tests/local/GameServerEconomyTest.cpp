/*
 * Calls the local game server as named players and checks what they pay, earn and keep. Most tests
 * send JSON to a method, then read the balance or stock back through another call or from the
 * stored account. Some restart the server in between, so that the answers must come from what was
 * saved. Several send claims that are untrue, such as a price, a sender or a number of friends,
 * and expect the server to go by its own knowledge.
 */
#include "local/GameServerTest.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/io/XmlDocument.hpp"

namespace glisk {
namespace {

TEST_F(GameServerTest, SellsAtItsOwnPricesAndKeepsTheProfile)
{
    settings.launchParameters.set("startingEnergy", "0");
    // The refusals below are compared with their German texts.
    settings.device.language = "de";
    restart();
    // The price of 1 sent along must not count; the totals at the end show what was really taken.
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
    // A pack that is not sold must throw instead of crediting nothing in silence.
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
    // The energy started at 0. The small bar used above gave 25, and the two minutes on the clock
    // gave one each.
    EXPECT_EQ(inventory.child("energy").child("value").text().as_int(), 25 + 2);
    // The records are JSON inside XML, so the "<" in the key must survive the escaping.
    EXPECT_STREQ(profile->root().child_value("records"), R"({"stats":{"a<b":1}})");
}

// As shipped, the game grants an energy bar for each run that ends, and two medals on the best score pay 5
// zots.
TEST_F(GameServerTest, GrantsWhatTheGameGrantsForARunWhereItHasTheEconomy)
{
    // One run of Ada's in the given edition. The zots and bars are her totals after it, not what
    // the run earned: 25000 points lift her from 150 to 155, and 24000 add only a bar.
    struct Run
    {
        const char* edition;
        int score;
        int zots;
        int bars;
    };
    const Run runs[] = {
        {"glisk_browser", 1000, 150, 1},
        {"glisk_browser", 25000, 155, 2},
        {"glisk_browser", 24000, 155, 3},
        {"glisk_browser", 30000, 155, 4},
        // The phone shows no reward, and from then on every edition wins the medal silently.
        {"glisk_mobile", 150000, 155, 4},
        {"glisk_browser", 150000, 155, 5},
    };
    for (const auto& [edition, score, zots, bars] : runs) {
        call("Ada", "Init", fmt::format(R"({{"game_version":"{}"}})", edition));
        setScore("Ada", score);
        EXPECT_EQ(std::pair(held("Ada", "zots").toInt(), held("Ada", "stock")["energy_small"].toInt()),
                  std::pair(zots, bars))
            << edition << " " << score;
    }
    // Bo starts afresh with 150 and passes both medals in one run, so he gets 5 twice.
    setScore("Bo", 150000);
    EXPECT_EQ(held("Bo", "zots"), 160);
}

TEST_F(GameServerTest, PaysACodeOnceToEachPlayer)
{
    // Spaces and case do not matter, so the first two lines are the same code: code 1 means paid,
    // code 2 already used by this player. Bo can still use it. Ada's 150 at the start and one
    // payment of 100 make the 250 below.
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
    // The gift names Eve as its sender although Ada registers it; Bo must see Ada.
    const auto gift = [](const char* to, const char* article) {
        return Value::map({{"idRequest", "1_2"}, {"from", uid("Eve")}, {"to", uid(to)}, {"type", article}});
    };
    const Value good = gift("Bo", "glisk_helmet");
    // One bad gift makes the call a fault: the first is addressed to the caller herself, the
    // second names an article that cannot be given.
    for (const Value& bad : {gift("Ada", "glisk_helmet"), gift("Eve", "glisk_helmet_10")})
        EXPECT_EQ(call("Ada", "RegisterGifts", json::encode(Value::list({good, bad}))), "fault");
    // Both entries have the same request id, so Bo gets a single helmet.
    EXPECT_EQ(call("Ada", "RegisterGifts", json::encode(Value::list({good, good}))), true);

    // The mobile edition shows no gifts and must not use them up, for the next login still has to
    // deliver this one.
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
    // The client claims nine friends and both likes from the first day on, yet at first only slot
    // 0 is paid.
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
        // After the restart the day must still count as played, so the second claim is refused and
        // pays nothing.
        restart();
        EXPECT_EQ(call("Ada", "Init", "{}")["slotMachine"]["status"], 1);
        EXPECT_EQ(call("Ada", "ValidSlotMachine", claimAll), false);
        EXPECT_EQ(held("Ada", "zots"), expected) << "on day " << days;
        clock.advance(DAY_MILLIS);
    };
    // Slots 1 and 2 open with the second and third day in a row. Slot 3 stays shut while only the
    // game page is liked, and pays once the maker's page is liked too.
    spin(1, {0});
    accounts().setLikes(uid("Ada"), LocalGameServer::GAME_PAGE_ID, true);
    spin(2, {0, 1});
    accounts().setLikes(uid("Ada"), LocalGameServer::MAKER_PAGE_ID, true);
    spin(3, {0, 1, 2, 3});
    for (const char* name : {"B", "C", "D", "E", "F"})
        uid(name);
    // Skipping a day sets the count back to 1, which closes slots 1 and 2. The likes still hold,
    // and the five new players open slot 4.
    clock.advance(DAY_MILLIS);
    spin(1, {0, 3, 4});
}

} // namespace
} // namespace glisk
