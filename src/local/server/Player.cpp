/*
 * Reads and changes one player's rows in the local server's database. The constructor makes sure
 * that the player's row exists, and the other methods rely on it. Limits on balances and stock
 * stand in the WHERE clause of the update itself, so whether a row changed is the answer to the
 * caller. Energy is stored as a value with the time it was valid, and what has come back since is
 * worked out on reading.
 */
#include "local/server/Player.hpp"

#include <algorithm>

namespace glisk {
namespace {

/// The game's own cap, whatever maximum the catalogue names.
constexpr double MAX_ENERGY = 100;

} // namespace

// Tables are only ever added, so that a file of an older build opens. A medal in "paid_achievements" is
// settled: paid, or passed over where the game showed no reward.
const Database::Sql Player::SCHEMA = R"(
    CREATE TABLE IF NOT EXISTS players (
        uid TEXT PRIMARY KEY,
        zots INTEGER NOT NULL,
        cash INTEGER NOT NULL,
        xp INTEGER NOT NULL DEFAULT 0,
        energy REAL NOT NULL,
        energy_tick INTEGER NOT NULL,
        score INTEGER,
        score_tick INTEGER,
        records TEXT NOT NULL DEFAULT 'null',
        sound_on INTEGER NOT NULL DEFAULT 1,
        last_day INTEGER NOT NULL DEFAULT -1,
        consecutive_days INTEGER NOT NULL DEFAULT 0,
        has_spun INTEGER NOT NULL DEFAULT 1);
    CREATE TABLE IF NOT EXISTS stock (
        uid TEXT NOT NULL, item TEXT NOT NULL, count INTEGER NOT NULL, PRIMARY KEY (uid, item));
    CREATE TABLE IF NOT EXISTS used_codes (uid TEXT NOT NULL, code TEXT NOT NULL, PRIMARY KEY (uid, code));
    CREATE TABLE IF NOT EXISTS paid_achievements (uid TEXT NOT NULL, id TEXT NOT NULL, PRIMARY KEY (uid, id));
    CREATE TABLE IF NOT EXISTS editions (uid TEXT PRIMARY KEY, has_economy INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS gifts (
        request TEXT NOT NULL,
        sender TEXT NOT NULL,
        recipient TEXT NOT NULL,
        article TEXT NOT NULL,
        tick INTEGER NOT NULL,
        delivered INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS devices (token_digest TEXT PRIMARY KEY, os TEXT, version TEXT))";

Player::Player(Database& givenDatabase, const Catalogue& givenCatalogue, Accounts& givenAccounts,
               std::string givenUid, std::int64_t givenNow)
    : database(givenDatabase), catalogue(givenCatalogue), accounts(givenAccounts), uid(std::move(givenUid)),
      now(givenNow)
{
    // A known player's row is left as it is. Columns not named here take the defaults of the
    // schema, so a new player has no score.
    database.change(
        "INSERT OR IGNORE INTO players (uid, zots, cash, energy, energy_tick) VALUES (?, ?, ?, ?, ?)",
        {uid, catalogue.startingZots, catalogue.startingCash, catalogue.startingEnergy, now});
}

Value Player::record() const
{
    // Read afresh on each call; a record taken earlier does not show later changes.
    return database.row("SELECT * FROM players WHERE uid = ?", {uid});
}

bool Player::addMoney(int zots, int cash)
{
    // Both balances are tested and changed in one statement, so a price in two currencies is paid
    // whole or not at all. With 5 zots and 10 cash, addMoney(-3, -20) would leave cash at -10, so
    // no row matches and the zots stay at 5.
    return database.change("UPDATE players SET zots = zots + ?2, cash = cash + ?3 "
                           "WHERE uid = ?1 AND zots + ?2 >= 0 AND cash + ?3 >= 0",
                           {uid, zots, cash}) > 0;
}

Value Player::stock() const
{
    Value counts = Value::map();
    for (const Value& row :
         database.query("SELECT item, count FROM stock WHERE uid = ? ORDER BY item", {uid}))
        counts.set(row["item"].toString(), row["count"]);
    return counts;
}

void Player::addItem(const std::string& id, int quantity)
{
    // A first item inserts a row; after that the conflict on (uid, item) adds to it, so 2 held and
    // 3 added make 5.
    database.change("INSERT INTO stock VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET count = count + ?3",
                    {uid, id, quantity});
}

void Player::addItems(const Catalogue::Article& article)
{
    for (const auto& [id, quantity] : article.items)
        addItem(id, quantity);
}

bool Player::takeItem(const std::string& id)
{
    // The condition stops the count at zero, and the row stays when the last one is taken. A
    // missing row and a zero count both answer false.
    return database.change("UPDATE stock SET count = count - 1 WHERE uid = ? AND item = ? AND count > 0",
                           {uid, id}) > 0;
}

bool Player::hasEconomy() const
{
    const Value row = database.row("SELECT has_economy FROM editions WHERE uid = ?", {uid});
    // A player without a row in "editions" counts as having the economy.
    return !row.isSet() || row["has_economy"].toBool();
}

void Player::setHasEconomy(bool hasEconomy)
{
    database.change("INSERT OR REPLACE INTO editions VALUES (?, ?)", {uid, hasEconomy});
}

double Player::energy() const
{
    const Value row = record();
    // The machine's clock may have been set back.
    const double elapsed = std::max(static_cast<double>(now) - row["energy_tick"].toNumber(), 0.0);
    // A rate of zero or less means that nothing comes back, and avoids dividing by it. For
    // example, 40 points stored 600 seconds ago at 60 seconds a point are now 50.
    const double regained = catalogue.secondsPerEnergy > 0 ? elapsed / catalogue.secondsPerEnergy : 0;
    return std::clamp(row["energy"].toNumber() + regained, 0.0, MAX_ENERGY);
}

void Player::addEnergy(double points)
{
    // energy() already includes what has come back, so the tick can move to now without losing or
    // counting it twice. With 40 stored and 10 regained, adding 60 gives 110, which is kept as
    // 100.
    database.change("UPDATE players SET energy = ?, energy_tick = ? WHERE uid = ?",
                    {std::min(energy() + points, MAX_ENERGY), now, uid});
}

} // namespace glisk
