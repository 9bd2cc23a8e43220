/*
 * Routes requests for the server's address to a loopback HTTP front, and lets the host page credit
 * and inspect the same players directly. Once construct() has registered the route, addressFor()
 * turns each request into a named call without its secrets, passes it to receive(), and uses the
 * resulting Conduct to choose an address or none. The GameServer and the HttpFront are both built
 * on first need and then kept. The credit methods and holdings() go through game() too, so they
 * work before a request has arrived and see the data that the HTTP side uses.
 */
#include "local/server/LocalGameServer.hpp"

#include "local/Accounts.hpp"
#include "local/server/Addresses.hpp"
#include "local/server/GameServer.hpp"
#include "local/server/HttpFront.hpp"
#include "local/server/Player.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/amf/Amf.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/io/Storage.hpp"
#include "runtime/io/Transfers.hpp"
#include "runtime/io/XmlDocument.hpp"

namespace glisk {
namespace {

constexpr const char* WITHHELD = "(withheld)";

struct Call
{
    std::string name;
    Value args = Value::list();
};

Call describeMethod(std::string_view packet)
{
    try {
        // Only the first item of the first message is described. Whatever throws on the way, from
        // decoding to indexing, ends in the catch below, so a broken packet is still recorded as a
        // call.
        const Value envelope = amf::decode(packet).at(0).body.item(0);
        const std::string method = envelope["method"].toString();
        Value args = envelope["args"];
        // For "Code" the whole argument is replaced, while the other two cases overwrite one entry
        // and leave the rest readable in the record.
        if (method == "Code")
            args = WITHHELD;
        else if (method == "RegisterDevice")
            args.set("uid", WITHHELD);
        else if (args["id_push"].isSet())
            args.set("id_push", WITHHELD);
        // The arguments object becomes the single element of the list, so that a recorded call has
        // one argument.
        return {method, Value::list({args})};
    } catch (const std::exception&) {
        return {"malformed"};
    }
}

/// The request as it is recorded, without its secrets.
Call describe(const Request& request)
{
    if (request.body)
        return describeMethod(*request.body);
    // Cutting at the question mark keeps the query, and with it the access token, out of the
    // record; without a query, find() gives npos and the address stays whole. The prefix is then
    // removed by length and not compared, so the address must begin with SERVER.
    const std::string path =
        request.address.substr(0, request.address.find('?')).substr(addresses::SERVER.size());
    if (path.starts_with(addresses::AVATARS))
        return {"avatar", Value::list({path.substr(addresses::AVATARS.size())})};
    return {path.starts_with(addresses::FILES) ? path.substr(addresses::FILES.size()) : path};
}

GameServer::Settings serverSettings()
{
    const Value& parameters = runtime().settings().launchParameters;
    const auto config = XmlDocument::parse(runtime().assets().get("config/config.xml"));
    // A launch parameter wins over the fallback as soon as it is present.
    const auto setting = [&](const char* key, std::string otherwise) {
        return parameters.has(key) ? parameters[key].toString() : otherwise;
    };

    GameServer::Settings settings{
        .databasePath = runtime().state<Storage>().pathOf("local/server.sqlite"),
        .secureKey = setting("secureKey", config->root().child_value("secureKey")),
        .catalogue = Catalogue::read(runtime().assets(), setting("language", runtime().device().language))};
    // Without this parameter the catalogue keeps the starting energy that it was read with.
    if (parameters.has("startingEnergy"))
        settings.catalogue.startingEnergy = parameters["startingEnergy"].toInt();
    return settings;
}

} // namespace

// Asking for the accounts here makes them older than the server, and so they outlive its threads.
LocalGameServer::LocalGameServer() : StandIn("server"), m_accounts(runtime().state<Accounts>()) {}

// Defined here, where GameServer and HttpFront are complete types, as the unique_ptr members need
// for deletion. The front is declared after the game and so is destroyed before it, while the game
// it refers to still exists.
LocalGameServer::~LocalGameServer() = default;

void LocalGameServer::construct()
{
    StandIn::construct();
    // The route captures `this`, so this object must exist for as long as requests can arrive.
    runtime().state<Transfers>().route(std::string(addresses::SERVER),
                                       [this](const Request& request) { return addressFor(request); });
}

Value LocalGameServer::launchParameters()
{
    const auto file = [](const char* name) {
        return fmt::format("{}{}{}", addresses::SERVER, addresses::FILES, name);
    };
    return Value::map({{"gateway", fmt::format("{}{}", addresses::SERVER, addresses::GATEWAY)},
                       {"service", "veska_glisk"},
                       {"gameVersion", "glisk_browser"},
                       {"source", "browser"},
                       {"fanPageGameId", GAME_PAGE_ID},
                       {"fanPageTarvikId", MAKER_PAGE_ID},
                       {"shopDatas", file("shop.xml")},
                       {"giftsDatas", file("gifts.xml")},
                       {"currenciesDatas", file("currencies.xml")},
                       {"itemsDatas", file("items.xml")},
                       {"winAndUseDatas", file("winAndUse.xml")},
                       {"shopUrl", file("shop.symbols")},
                       {"shopLang", "shop"},
                       {"pathShopLang", file("lang/")},
                       {"pathShopThumb", file("thumbs/")},
                       {"pathCashIco", file("cash.png")}});
}

std::optional<std::string> LocalGameServer::addressFor(const Request& request)
{
    Call call = describe(request);
    // This comes before the front is created, so a request that is answered with silence opens no
    // port.
    const Conduct conduct = receive(call.name, std::move(call.args));
    if (conduct == Conduct::Silent)
        return std::nullopt;
    if (!m_front)
        m_front = std::make_unique<HttpFront>(game(), m_accounts, runtime().assets());
    return m_front->address(conduct);
}

GameServer& LocalGameServer::game()
{
    // The settings are read at this moment. Launch parameters changed after the first use have no
    // effect on the running server.
    if (!m_game)
        m_game = std::make_unique<GameServer>(serverSettings(), m_accounts, runtime().clock());
    return *m_game;
}

void LocalGameServer::creditCashPack(const std::string& uid, const std::string& packId)
{
    game().withPlayer(uid, [&](Player& player) {
        // The pack is looked up before money is added, so an unknown id throws with nothing
        // credited.
        const auto pack = player.catalogue.packs.find(packId);
        if (pack == player.catalogue.packs.end())
            throw Error("there is no cash pack \"{}\"", packId);
        player.addMoney(0, pack->second);
    });
}

int LocalGameServer::creditOffer(const std::string& uid)
{
    // The Player exists only inside the callback, so the amount is carried out through this
    // variable.
    int cash = 0;
    game().withPlayer(uid, [&](Player& player) {
        cash = player.catalogue.offerCash;
        player.addMoney(0, cash);
    });
    return cash;
}

void LocalGameServer::creditVideo(const std::string& uid)
{
    game().withPlayer(uid, [](Player& player) { player.addItem(player.catalogue.videoItem, 1); });
}

Value LocalGameServer::holdings(const std::string& uid)
{
    Value holdings;
    game().withPlayer(uid, [&](Player& player) {
        const Value record = player.record();
        // Energy and stock come from the player's methods because neither can be read off the
        // record: the energy column holds the value of the last change, without what has come back
        // since, and stock has its own table.
        holdings = Value::map({{"zots", record["zots"]},
                               {"cash", record["cash"]},
                               {"energy", player.energy()},
                               {"xp", record["xp"]},
                               {"score", record["score"].toInt()},
                               {"soundOn", record["sound_on"].toBool()},
                               {"stock", player.stock()}});
    });
    return holdings;
}

} // namespace glisk
