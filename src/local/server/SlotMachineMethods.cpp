/*
 * Runs a daily draw whose gains are computed anew from the player's record instead of being
 * stored. countVisit() moves the record to a new day and frees the spin, slotMachineState() shows
 * the gain of each slot, and validSlotMachine() uses up the spin and pays the unlocked slots.
 * Showing and paying agree because both pass the same recorded day to gainOf().
 */
#include "local/Accounts.hpp"
#include "local/server/LocalGameServer.hpp"
#include "local/server/Methods.hpp"
#include "local/server/Player.hpp"
#include "runtime/io/Digest.hpp"
#include "runtime/io/Json.hpp"

namespace glisk::methods {
namespace {

constexpr int SECONDS_A_DAY = 86'400;
// Slots 0 to 2 open with consecutive days; the two after them have conditions of their own.
constexpr int DAY_SLOTS = 3;
constexpr int LIKES_SLOT = 3;
constexpr int FRIENDS_SLOT = 4;
constexpr int SLOT_COUNT = 5;
constexpr int FRIENDS_NEEDED = 5;

// The draw follows from the player, the day and the slot, so starting the game again cannot improve it.
Catalogue::SlotGain gainOf(const Player& player, const Value& record, int slot)
{
    std::uint64_t totalWeight = 0;
    for (const Catalogue::SlotGain& gain : player.catalogue.slotGains)
        totalWeight += gain.weight;
    // Without any weight the remainder below would divide by zero, so the gain is an empty one.
    if (totalWeight == 0)
        return {};

    const std::string hash =
        digest::sha256(fmt::format("{}/{}/{}", player.uid, record["last_day"].toInt(), slot));
    // Sixteen hexadecimal digits fill the 64 bits exactly; the remainder brings the ticket below
    // the total weight.
    std::uint64_t ticket = std::stoull(hash.substr(0, 16), nullptr, 16) % totalWeight;
    auto gain = player.catalogue.slotGains.begin();
    // With weights 5, 3 and 2, a ticket of 6 passes the first gain, becomes 1 and stops at the
    // second. A ticket below the total runs out before the list does, so the loop needs no test
    // for the end.
    for (; ticket >= gain->weight; ++gain)
        ticket -= gain->weight;
    return *gain;
}

// A slot pays only when the game showed it unlocked and the accounts bear that out.
bool isUnlocked(Player& player, const Value& record, const Value& claims, int slot)
{
    if (slot == LIKES_SLOT)
        return claims["likeGame"].toBool() && claims["likeTarvik"].toBool() &&
               player.accounts.likes(player.uid, LocalGameServer::GAME_PAGE_ID) &&
               player.accounts.likes(player.uid, LocalGameServer::MAKER_PAGE_ID);
    // One account is taken off for the player's own, so five friends take at least six accounts.
    if (slot == FRIENDS_SLOT)
        return claims["nbAppFriends"].toInt() >= FRIENDS_NEEDED &&
               std::ssize(player.accounts.everyone()) - 1 >= FRIENDS_NEEDED;
    // After two days in a row slots 0 and 1 are open; from the third day on, slot 2 is as well.
    return slot < std::min(record["consecutive_days"].toInt(), DAY_SLOTS);
}

} // namespace

// A later visit on the same day matches no row, so it neither lengthens the streak nor frees the
// spin again. The CASE reads last_day as it was before the update: from day 100, a visit on day
// 101 adds one, while a visit on day 103 starts again at 1.
void countVisit(Player& player)
{
    player.database.change("UPDATE players SET consecutive_days = CASE last_day WHEN ?2 - 1 THEN "
                           "consecutive_days + 1 ELSE 1 END, "
                           "last_day = ?2, has_spun = 0 WHERE uid = ?1 AND last_day < ?2",
                           {player.uid, player.now / SECONDS_A_DAY});
}

Value slotMachineState(Player& player)
{
    const Value record = player.record();
    Value gainIds = Value::list();
    for (int slot = 0; slot < SLOT_COUNT; ++slot)
        gainIds.push(gainOf(player, record, slot).id);
    // The gains travel as JSON text inside the map, not as a list.
    return Value::map({{"status", record["has_spun"]},
                       {"consecutive_days", record["consecutive_days"]},
                       {"slot_values", json::encode(gainIds)}});
}

// The spin is that of the last login, also when midnight has passed since: the game shows those gains.
Value validSlotMachine(Player& player, const Value& args)
{
    // The spin is used up before anything is paid, so a repeated call changes no row, gets false
    // and pays nothing.
    if (player.database.change("UPDATE players SET has_spun = 1 WHERE uid = ? AND NOT has_spun",
                               {player.uid}) == 0)
        return false;
    const Value record = player.record();
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        if (isUnlocked(player, record, args, slot))
            player.addMoney(gainOf(player, record, slot).zots, 0);
    }
    return true;
}

} // namespace glisk::methods
