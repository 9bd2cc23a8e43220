/*
 * Turns the server's description of the daily spin into plain values at construction. Gains that
 * cannot be read become an empty list, which makes the machine unavailable. The likes can change
 * later, and getValidRemoteDatas() gives them as they stand at the call.
 */
#include "services/veska/slotmachine/SlotMachineModuleDatas.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/io/Json.hpp"

#include <algorithm>

namespace glisk {

namespace {

// The ids come as JSON text inside the answer. A missing value gives an empty list without a
// warning, while one that is not a list is thrown into the catch below and logged.
std::vector<std::string> gainIdsOf(const Value& slotValues)
{
    if (!slotValues.isSet())
        return {};
    try {
        const Value ids = json::decode(slotValues.toString());
        if (!ids.isList())
            throw Error("they are not a list");
        return ids.toStrings();
    } catch (const Error& error) {
        Log::warning("The slot machine's gains cannot be read: {}", error.what());
        return {};
    }
}

} // namespace

// The days are brought into the range of the slots: 7 consecutive days unlock 3.
SlotMachineModuleDatas::SlotMachineModuleDatas(const Value& slotMachine, int nbFriends, bool likeGame,
                                               bool likeTarvik)
    : m_status(slotMachine["status"].toInt()),
      m_openedDaysSlots(std::clamp(slotMachine["consecutive_days"].toInt(), 0, MAX_SLOTS)),
      m_slotValues(gainIdsOf(slotMachine["slot_values"])), m_nbFriends(nbFriends), m_likeGame(likeGame),
      m_likeTarvik(likeTarvik)
{}

void SlotMachineModuleDatas::refreshLike(bool likeGame, bool likeTarvik)
{
    m_likeGame = likeGame;
    m_likeTarvik = likeTarvik;
}

Value SlotMachineModuleDatas::getValidRemoteDatas() const
{
    return Value::map(
        {{"nbAppFriends", m_nbFriends}, {"likeTarvik", m_likeTarvik}, {"likeGame", m_likeGame}});
}

} // namespace glisk
