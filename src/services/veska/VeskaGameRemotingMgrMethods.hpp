/*
 * Holds the method names that callers hand to VeskaGameRemotingMgr::call() as its first argument,
 * so that each spelling lives in one place. The constants are string views fixed at compile time,
 * need no definition elsewhere and own no memory. Changing a text changes the request itself, so
 * the server has to know the new spelling, while renaming a constant touches only C++ code.
 */
#pragma once

#include <string_view>

namespace glisk {

/// The game server's methods, as they are spelled on the wire.
struct VeskaGameRemotingMgrMethods
{
    // The answer to this call fills the empty profile that VeskaLoader::newProfile() supplies.
    static constexpr std::string_view INIT = "Init";
    static constexpr std::string_view CODE = "Code";
    static constexpr std::string_view BUY_ITEM_WITH_ZOTS = "BuyItemWithZots";
    static constexpr std::string_view BUY_ITEM_WITH_CASH = "BuyItemWithCash";
    static constexpr std::string_view USE_ITEM = "UseItem";
    static constexpr std::string_view GET_STOCK = "GetStock";
    static constexpr std::string_view GET_NB_ZOTS = "GetNbZots";
    static constexpr std::string_view GET_NB_CASH = "GetNbCash";
    static constexpr std::string_view ADD_GIFTS_REQUESTS = "AddGiftsRequests";
    static constexpr std::string_view REGISTER_GIFTS = "RegisterGifts";
    static constexpr std::string_view GET_SCORES = "GetScores";
    static constexpr std::string_view SET_SCORE = "SetScore";
    static constexpr std::string_view UPDATE_RECORDS = "UpdateRecords";
    static constexpr std::string_view SET_SOUND_SETTING = "SetSoundSetting";
    static constexpr std::string_view VALID_SLOT_MACHINE = "ValidSlotMachine";
    static constexpr std::string_view CHEAT_REMOVE_PROFILE = "CheatRemoveProfile";
    static constexpr std::string_view CHEAT_JUMP_TIME = "CheatJumpTime";
    static constexpr std::string_view CHEAT_GAIN = "CheatGain";
    // The wire text is not the constant's name respelled, so search for both when tracing this
    // call.
    static constexpr std::string_view CHEAT_XP = "CheatGainXp";
    static constexpr std::string_view CHEAT_WIN_MISSION = "CheatWinMission";
    static constexpr std::string_view DISPLAY_SUCCESS = "DisplaySuccess";
    static constexpr std::string_view START_MISSION = "StartMission";
    static constexpr std::string_view GIVE_UP_MISSION = "GiveUpMission";
    static constexpr std::string_view DISPLAY_MISSION = "DisplayMission";
};

} // namespace glisk
