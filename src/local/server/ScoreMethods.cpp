#include "local/server/Methods.hpp"
#include "local/server/Player.hpp"

#include <algorithm>
#include <climits>

namespace glisk::methods {
namespace {

constexpr int PAGE_OF_PLAYER = 0;
constexpr int MAX_PAGE_LENGTH = 100;

int wholeNumber(const Value& args, const char* field, int least, int most)
{
    const Value& value = args[field];
    if (value != Value(value.toInt()) || value.toInt() < least || value.toInt() > most)
        throw BadRequest("\"{}\" must be a whole number from {} to {}", field, least, most);
    return value.toInt();
}

/// Best first; of two equal scores the earlier one leads. Without a list of uids, everyone is on it.
Value::List board(Player& player, const Value& uids)
{
    Value::List entries = player.database.query("SELECT uid AS id, score FROM players WHERE score IS NOT "
                                                "NULL ORDER BY score DESC, score_tick, rowid");
    if (uids.isList()) {
        const std::vector<std::string> listed = uids.toStrings();
        const std::set<std::string> wanted(listed.begin(), listed.end());
        std::erase_if(entries, [&](const Value& entry) { return !wanted.contains(entry["id"].toString()); });
    }
    return entries;
}

/// The game counts the run in "games_ended" and grants the items listed for that; its medals on the best
/// score pay as their toasts show. Only the economy's editions do either: a medal won elsewhere is settled
/// unpaid, since the game there showed no reward and wins it silently from then on.
void settleRun(Player& player)
{
    const bool pays = player.hasEconomy();
    if (pays) {
        for (const std::string& item : player.catalogue.runItems)
            player.addItem(item, 1);
    }
    const int best = player.record()["score"].toInt();
    for (const Catalogue::ScoreMedal& medal : player.catalogue.scoreMedals) {
        if (best >= medal.score &&
            player.database.change("INSERT OR IGNORE INTO paid_achievements VALUES (?, ?)",
                                   {player.uid, medal.id}) > 0 &&
            pays)
            player.addMoney(medal.zots, 0);
    }
}

} // namespace

Value setScore(Player& player, const Value& args)
{
    player.database.change(
        "UPDATE players SET score = ?2, score_tick = ?3 WHERE uid = ?1 AND (score IS NULL OR score < ?2)",
        {player.uid, wholeNumber(args, "score", 0, INT_MAX), player.now});
    settleRun(player);
    return true;
}

Value getScores(Player& player, const Value& args)
{
    const int length = wholeNumber(args, "length", 1, MAX_PAGE_LENGTH);
    int page = wholeNumber(args, "page", 0, INT_MAX);
    const Value::List entries = board(player, args["ids"]);
    const int count = static_cast<int>(entries.size());

    if (page == PAGE_OF_PLAYER) {
        const auto own =
            std::ranges::find(entries, player.uid, [](const Value& entry) { return entry["id"].toString(); });
        page = own == entries.end() ? 1 : static_cast<int>(own - entries.begin()) / length + 1;
    }
    page = std::min(page, std::max(count - 1, 0) / length + 1);

    const int first = (page - 1) * length;
    const Value::List scores(entries.begin() + first, entries.begin() + std::min(first + length, count));
    return Value::map({{"page", page}, {"max", count}, {"scores", scores}});
}

} // namespace glisk::methods
