/*
 * Stores gifts between players and hands them over later. registerGifts() writes one undelivered
 * row per recipient; when the recipient's deliverGifts() runs, it adds the items and marks the
 * rows, and recentlySentGifts() reads the same table from the sender's side. They rely on the
 * caller's transaction to keep their steps together.
 */
#include "local/Accounts.hpp"
#include "local/server/Methods.hpp"
#include "local/server/Player.hpp"

namespace glisk::methods {
namespace {

constexpr int RECENT_SECONDS = 86'400;
constexpr std::size_t MAX_REQUEST_ID_BYTES = 64;

} // namespace

// The sender and the time are the server's own, whatever the records say.
Value registerGifts(Player& player, const Value& args)
{
    if (!args.isList())
        throw BadRequest("the gifts must be a list");

    // Lives for one call only: it limits a recipient to one gift per request, not per day.
    std::set<std::string> recipients;
    for (const Value& gift : args.items()) {
        const std::string request = gift["idRequest"].toString();
        const std::string recipient = gift["to"].toString();
        const std::string article = gift["type"].toString();
        if (request.size() > MAX_REQUEST_ID_BYTES)
            throw BadRequest("the id of the request is too long");
        if (!player.catalogue.gifts.contains(article))
            throw BadRequest("this article cannot be given");
        if (recipient == player.uid || !player.accounts.findByUid(recipient))
            throw BadRequest("a gift must go to another player");
        // A repeated recipient is skipped silently, but the checks above still apply to that
        // record. A bad record later in the list throws, and the transaction then drops the rows
        // already inserted.
        if (recipients.insert(recipient).second)
            player.database.change(
                "INSERT INTO gifts (request, sender, recipient, article, tick) VALUES (?, ?, ?, ?, ?)",
                {request, player.uid, recipient, article, player.now});
    }
    return true;
}

Value deliverGifts(Player& player)
{
    // The rows must be fetched before the update below, which clears the very condition that
    // selects them.
    Value::List gifts = player.database.query(
        R"(SELECT request AS idRequest, sender AS "from", recipient AS "to", article AS type, tick
           FROM gifts WHERE recipient = ? AND NOT delivered ORDER BY rowid)",
        {player.uid});
    for (const Value& gift : gifts) {
        const auto article = player.catalogue.articles.find(gift["type"].toString());
        // An article that the catalogue lacks adds no items, yet its gift is still returned and
        // marked as delivered.
        if (article != player.catalogue.articles.end())
            player.addItems(article->second);
    }
    player.database.change("UPDATE gifts SET delivered = 1 WHERE recipient = ? AND NOT delivered",
                           {player.uid});
    return gifts;
}

Value recentlySentGifts(Player& player)
{
    // The bound is strict: at time 200000 only gifts with a tick above 113600 are listed,
    // delivered or not.
    return player.database.query(
        R"(SELECT request AS idRequest, sender AS "from", recipient AS "to", article AS type, tick
           FROM gifts WHERE sender = ? AND tick > ? ORDER BY rowid)",
        {player.uid, player.now - RECENT_SECONDS});
}

} // namespace glisk::methods
