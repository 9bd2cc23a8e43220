#pragma once

#include "runtime/core/Value.hpp"

namespace glisk {

/// The player's daily spin, whose outcome the game server has already decided.
class SlotMachineModuleDatas : public Object
{
public:
    static constexpr int MIN_APP_FRIENDS_FOR_JOCKER_SLOT = 5;
    /// The number of day slots.
    static constexpr int MAX_SLOTS = 3;

    /// `slotMachine` is that field of the answer to "Init". Without readable gains there is nothing to play.
    SlotMachineModuleDatas(const Value& slotMachine, int nbFriends, bool likeGame, bool likeTarvik);

    /// How many day slots are unlocked.
    int getNbDaysSlot() const { return m_openedDaysSlots; }
    /// The gain ids of the day slots, then of the likes slot and the friends slot. The server may have sent
    /// fewer, or ids that name no gain.
    const std::vector<std::string>& getSlotValues() const { return m_slotValues; }
    bool hasSlotFriends() const { return m_nbFriends >= MIN_APP_FRIENDS_FOR_JOCKER_SLOT; }
    bool hasSlotLikes() const { return m_likeGame && m_likeTarvik; }
    bool likedGame() const { return m_likeGame; }
    bool likedTarvik() const { return m_likeTarvik; }
    void refreshLike(bool likeGame, bool likeTarvik);

    bool isAvailable() const { return m_status == 0 && !m_slotValues.empty(); }
    /// Marks the machine as played.
    void valid() { m_status = 1; }
    /// The arguments of "ValidSlotMachine".
    Value getValidRemoteDatas() const;

private:
    int m_status;
    int m_openedDaysSlots;
    std::vector<std::string> m_slotValues;
    int m_nbFriends;
    bool m_likeGame;
    bool m_likeTarvik;
};

} // namespace glisk
