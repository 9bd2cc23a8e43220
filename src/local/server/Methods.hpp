#pragma once

#include "runtime/core/Error.hpp"
#include "runtime/core/Value.hpp"

namespace glisk {

class Player;

/// A request that the server will not carry out. Its text goes back to the caller.
class BadRequest : public Error
{
public:
    using Error::Error;
};

/// The methods of the local game server. Each runs in one transaction, takes the caller's arguments as they
/// came and answers the method's result.
namespace methods {

// ProfileMethods.cpp
Value init(Player& player, const Value& args);
Value updateRecords(Player& player, const Value& args);
Value setSoundSetting(Player& player, const Value& args);

// ScoreMethods.cpp
/// Keeps the best score, and grants what the game grants for the run that it ends.
Value setScore(Player& player, const Value& args);
Value getScores(Player& player, const Value& args);

// ShopMethods.cpp
Value buyItemWithZots(Player& player, const Value& args);
Value buyItemWithCash(Player& player, const Value& args);
Value useItem(Player& player, const Value& args);
Value getStock(Player& player, const Value& args);
Value getNbZots(Player& player, const Value& args);
Value getNbCash(Player& player, const Value& args);
Value code(Player& player, const Value& args);

// GiftMethods.cpp
Value registerGifts(Player& player, const Value& args);
/// Puts the gifts that are waiting in the stock, and answers their records.
Value deliverGifts(Player& player);
/// The records of the gifts sent within the last day.
Value recentlySentGifts(Player& player);

// SlotMachineMethods.cpp
Value validSlotMachine(Player& player, const Value& args);
/// The first visit of a day brings a new spin.
void countVisit(Player& player);
Value slotMachineState(Player& player);

} // namespace methods
} // namespace glisk
