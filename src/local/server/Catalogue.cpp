/*
 * Turns the published XML files and the server's own settings into one Catalogue value.
 * Catalogue::read parses each file and hands its nodes to a reader, which fills its own part of
 * the catalogue. The readers check little, because a missing pugixml node yields empty children,
 * empty text and zero. The same property lets a file that failed to parse pass through them as an
 * empty document. Nodes point into their document, so the Ref that holds it must live until the
 * reader has returned.
 */
#include "local/server/Catalogue.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Numbers.hpp"
#include "runtime/io/XmlDocument.hpp"
#include "runtime/library/Assets.hpp"

#include <algorithm>

namespace glisk {
namespace {

// Gives back a document in either case, so callers can ask for its root without a test. Fetching
// the asset is inside the try as well, so an Error thrown there is handled like a malformed file.
Ref<XmlDocument> parse(const Assets& assets, std::string_view path)
{
    try {
        return XmlDocument::parse(assets.get(path));
    } catch (const Error& error) {
        Log::warning("The local game server goes on without {}: {}", path, error.what());
        return XmlDocument::parse("");
    }
}

void readShop(Catalogue& catalogue, pugi::xml_node root)
{
    for (const pugi::xml_node category : root.children()) {
        for (const pugi::xml_node node : category.children("article")) {
            Catalogue::Article article{.zots = node.child("price_zots").text().as_int(),
                                       .cash = node.child("price_fb").text().as_int()};
            for (const pugi::xml_node line : node.child("items").children())
                article.items.emplace_back(line.child_value("id"), line.child("quantity").text().as_int());
            // emplace keeps the entry already there, so when two articles share an id the first
            // one read wins, across categories too.
            catalogue.articles.emplace(node.attribute("id").value(), std::move(article));
        }
    }
}

void readGifts(Catalogue& catalogue, pugi::xml_node root)
{
    for (const pugi::xml_node gift : root.children("gift"))
        catalogue.gifts.insert(gift.attribute("id").value());
}

void readPacks(Catalogue& catalogue, pugi::xml_node root)
{
    for (const pugi::xml_node pack : root.child("packs").children("pack")) {
        const int cash = pack.child("min").text().as_int();
        // The pack's id is derived from its amount: a `min` of 50 becomes "cash_pack_50", which
        // holds 50 cash.
        catalogue.packs[fmt::format("cash_pack_{}", cash)] = cash;
    }
}

void readEnergy(Catalogue& catalogue, pugi::xml_node energy, pugi::xml_node items)
{
    catalogue.secondsPerEnergy = energy.child("fill").child("duration").text().as_int();
    // Looks for the child of any name whose attribute `max` has the text "max". Without one the
    // maximum is 0, and so is each refill computed below.
    const int maximum = energy.child("max").find_child_by_attribute("max", "max").text().as_int();
    for (const pugi::xml_node item : items.child("energy").children("item")) {
        const double share = parseNumber(item.child("effects").child("effect").child_value("value"));
        // The file states a refill as a share of the maximum. A share of 0.25 with a maximum of 30
        // is 7.5, which is stored as 8.
        catalogue.refills[item.attribute("id").value()] = toInt(roundHalfUp(share * maximum));
    }
}

void readSlotGains(Catalogue& catalogue, pugi::xml_node machine)
{
    // The element's name serves as the gain's id. A gain without a weight counts as 1, and
    // repeated names stay separate entries in file order.
    for (const pugi::xml_node gain : machine.children())
        catalogue.slotGains.push_back(
            {gain.name(), gain.child("value").text().as_int(), gain.child("weight").text().as_uint(1)});
}

void readWins(Catalogue& catalogue, pugi::xml_node wins, pugi::xml_node metas)
{
    for (const pugi::xml_node item : wins.child("items").child("stats").children("games_ended"))
        catalogue.runItems.emplace_back(item.child_value());

    // A medal whose least score is 0 is won at the game's first start, where it pays nothing.
    for (const pugi::xml_node medal : metas.child("achievements").children("achievement")) {
        const auto conditions = medal.child("conditions").children("stat");
        // Without this test a medal that has no conditions would count as depending on the score
        // alone, since the flag below starts out true.
        if (conditions.empty())
            continue;
        int score = 0;
        bool onScoreAlone = true;
        for (const pugi::xml_node condition : conditions) {
            // One condition on another stat is enough to rule the medal out. Otherwise the
            // strictest condition counts: scores of 500 and 2000 give 2000.
            onScoreAlone =
                onScoreAlone && std::string_view(condition.attribute("name").value()) == "highscore";
            score = std::max(score, leadingInt(condition.attribute("value").value()));
        }
        if (onScoreAlone && score > 0)
            catalogue.scoreMedals.push_back({.id = medal.child_value("id"),
                                             .zots = leadingInt(medal.child_value("zots")),
                                             .score = score});
    }
}

void readRules(Catalogue& catalogue, pugi::xml_node root, const std::string& language)
{
    const pugi::xml_node newPlayer = root.child("newPlayer");
    catalogue.startingZots = newPlayer.attribute("zots").as_int();
    catalogue.startingCash = newPlayer.attribute("cash").as_int();
    catalogue.startingEnergy = newPlayer.attribute("energy").as_int();
    catalogue.offerCash = root.child("offer").attribute("cash").as_int();
    catalogue.videoItem = root.child("video").attribute("item").value();

    for (const pugi::xml_node node : root.child("codes").children("code")) {
        Catalogue::Code& code = catalogue.codes[node.attribute("text").value()];
        code.zots = node.attribute("zots").as_int();
        // The deadline is set only if the attribute is present. Reading an absent one would give
        // 0, a moment in 1970, instead of no deadline.
        if (const auto until = node.attribute("until"))
            code.until = until.as_llong();
    }
    // A reason with no text in the player's language falls back to its English text, and to an
    // empty one if that is absent too.
    for (const pugi::xml_node reason : root.child("refusals").children())
        catalogue.refusals[reason.name()] =
            reason.child(language.c_str()).text().as_string(reason.child_value("en"));
}

} // namespace

Catalogue Catalogue::read(const Assets& assets, const std::string& language)
{
    Catalogue catalogue;
    readShop(catalogue, parse(assets, "server/shop.xml")->root());
    readGifts(catalogue, parse(assets, "server/gifts.xml")->root());
    readPacks(catalogue, parse(assets, "server/currencies.xml")->root());
    readRules(catalogue, parse(assets, "config/server.xml")->root(), language);

    // Held in a variable because `vars` and the later readers use its nodes over several
    // statements; the documents above are needed for a single call only.
    const auto winAndUse = parse(assets, "server/winAndUse.xml");
    const pugi::xml_node vars = winAndUse->root().child("vars");
    readEnergy(catalogue, vars.child("energy"), parse(assets, "server/items.xml")->root());
    readSlotGains(catalogue, vars.child("slotmachine"));
    readWins(catalogue, winAndUse->root().child("win"), parse(assets, "config/metas.xml")->root());
    return catalogue;
}

} // namespace glisk
