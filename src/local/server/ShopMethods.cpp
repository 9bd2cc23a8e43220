/*
 * Answers a player's shop requests: buying, using items, reading stock and balances, and redeeming
 * codes. Both purchases share one path that looks the article up, takes the price and only then
 * hands over the goods. A refused purchase or use returns a map with an "error" text rather than
 * throwing, while a code is answered with a status number and the amount gained.
 */
#include "local/server/Methods.hpp"
#include "local/server/Player.hpp"
#include "runtime/core/Text.hpp"

namespace glisk::methods {
namespace {

enum class Currency
{
    Zots,
    Cash
};

enum class CodeStatus
{
    Unknown = 0,
    Won = 1,
    AlreadyUsed = 2,
    Expired = 3
};

// A reason for which the catalogue has no text is sent as it stands, so the answer still carries
// an error.
Value refusal(const Player& player, const std::string& reason)
{
    const auto text = player.catalogue.refusals.find(reason);
    return Value::map({{"error", text == player.catalogue.refusals.end() ? reason : text->second}});
}

Value buy(Player& player, const Value& args, Currency currency)
{
    const auto found = player.catalogue.articles.find(args["id"].toString());
    if (found == player.catalogue.articles.end())
        return refusal(player, "notForSale");

    const Catalogue::Article& article = found->second;
    const bool inZots = currency == Currency::Zots;
    const int price = inZots ? article.zots : article.cash;
    // A price of zero or less means that the article is not sold in this currency. It also keeps
    // the negated price below from adding money.
    if (price <= 0)
        return refusal(player, "notForSale");
    // The payment decides: when addMoney() returns false, no item is handed over.
    if (!(inZots ? player.addMoney(-price, 0) : player.addMoney(0, -price)))
        return refusal(player, inZots ? "shortOfZots" : "shortOfCash");
    player.addItems(article);
    return true;
}

Value codeAnswer(CodeStatus status, int gains = 0)
{
    return Value::map({{"code", static_cast<int>(status)}, {"gains", gains}});
}

} // namespace

Value buyItemWithZots(Player& player, const Value& args)
{
    return buy(player, args, Currency::Zots);
}

Value buyItemWithCash(Player& player, const Value& args)
{
    return buy(player, args, Currency::Cash);
}

Value useItem(Player& player, const Value& args)
{
    const std::string id = args["id"].toString();
    if (!player.takeItem(id))
        return refusal(player, "notInStock");
    // An item without a refill is still used up, and the answer is still true.
    if (const auto refill = player.catalogue.refills.find(id); refill != player.catalogue.refills.end())
        player.addEnergy(refill->second);
    return true;
}

Value getStock(Player& player, const Value&)
{
    const Value counts = player.stock();
    Value stock = Value::map();
    for (const auto& [id, count] : counts.entries())
        stock.set(id, Value::map({{"nb", count}}));
    return stock;
}

Value getNbZots(Player& player, const Value&)
{
    return player.record()["zots"];
}

Value getNbCash(Player& player, const Value&)
{
    return player.record()["cash"];
}

Value code(Player& player, const Value& args)
{
    // Capitals and outer blanks do not matter: " abc " is looked up as "ABC", so a code must be in
    // upper case in the catalogue to be found.
    const auto found = player.catalogue.codes.find(text::upper(text::trim(args.toString())));
    if (found == player.catalogue.codes.end())
        return codeAnswer(CodeStatus::Unknown);

    const auto& [name, gain] = *found;
    // The end is exclusive: with an end of 1000, the code still pays at 999 and has expired at
    // 1000. The test precedes the insert, so an expired code is not recorded as used.
    if (gain.until && player.now >= *gain.until)
        return codeAnswer(CodeStatus::Expired);
    // One statement both tests and records the use: a row that conflicts with an earlier one is
    // ignored and changes nothing, and that 0 tells a second use before money is added.
    if (player.database.change("INSERT OR IGNORE INTO used_codes VALUES (?, ?)", {player.uid, name}) == 0)
        return codeAnswer(CodeStatus::AlreadyUsed);
    player.addMoney(gain.zots, 0);
    return codeAnswer(CodeStatus::Won, gain.zots);
}

} // namespace glisk::methods
