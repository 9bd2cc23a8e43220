#pragma once

#include "local/Database.hpp"
#include "local/server/Catalogue.hpp"

#include <cstdint>

namespace glisk {

class Accounts;

/// One player's data on the local game server, for the length of one transaction.
class Player
{
public:
    static const Database::Sql SCHEMA;

    /// A player seen for the first time gets the starting balances.
    Player(Database& database, const Catalogue& catalogue, Accounts& accounts, std::string uid,
           std::int64_t now);

    /// The row of the table "players".
    Value record() const;

    /// Adds to the balances, or takes from them. False, changing nothing, when one would fall below zero.
    bool addMoney(int zots, int cash);

    /// A map from item id to count, items that have run out included.
    Value stock() const;
    void addItem(const std::string& id, int quantity);
    void addItems(const Catalogue::Article& article);
    /// False when there is none.
    bool takeItem(const std::string& id);

    /// Whether the game that last sent "Init" for the player has the economy, as all but the phone builds
    /// have. True before any.
    bool hasEconomy() const;
    void setHasEconomy(bool hasEconomy);

    /// With what has come back since the last change.
    double energy() const;
    void addEnergy(double points);

    Database& database;
    const Catalogue& catalogue;
    Accounts& accounts;
    const std::string uid;
    /// In seconds since 1970.
    const std::int64_t now;
};

} // namespace glisk
