#pragma once

#include "framework/gui/PopUpContentInterS.hpp"
#include "services/veska/slotmachine/SlotMachineLamps.hpp"
#include "services/veska/slotmachine/SlotMachineModuleSlotStates.hpp"

#include <deque>

namespace glisk {

class SlotMachineModuleDatas;

/// The machine itself. After Spin it takes no more input, and whatever comes of the play ends in its closing.
class SlotMachineModuleInterS : public PopUpContentInterS
{
public:
    /// Milliseconds for which the stopped reels stay in view.
    static constexpr int END_DELAY = 2000;

    using PopUpContentInterS::initialize;
    /// Draws what is left of the gains' pictures.
    void initialize(Ref<SlotMachineModuleDatas> datas, SlotMachineGains gains);
    /// Locks and unlocks the slots as the data say. Does nothing once it has been spun.
    void refreshSlots();
    void spin();

    /// For the reels: one is under way, and one has stopped.
    void askNextlaunch();
    void askEnd();

    void destroyState() override;

    Child<SlotMachineModuleSlotStates> slot0{this, "slot0"};
    Child<SlotMachineModuleSlotStates> slot1{this, "slot1"};
    Child<SlotMachineModuleSlotStates> slot2{this, "slot2"};
    Child<SlotMachineModuleSlotStates> slotlikes{this, "slotlikes"};
    Child<SlotMachineModuleSlotStates> slotfriends{this, "slotfriends"};
    Child<Sprite> slotTomorrow{this, "slotTomorrow"};
    Child<Sprite> slotDayAfterTomorrow{this, "slotDayAfterTomorrow"};
    Child<UIStateContener> txtLikeSlot{this, "txtLikeSlot"};
    Child<UIStateContener> txtFriendsSlot{this, "txtFriendsSlot"};
    Child<UIButton> btnSpin{this, "btnSpin"};
    Child<Sprite> mcNotCounted{this, "mcNotCounted"};
    Child<Sprite> mcBG{this, "mcBG"};

private:
    void initSlot(SlotMachineModuleSlotStates& slot, std::size_t index, bool earned, Sprite* hint);
    void initializeBG();
    void animBG();

    void onValidSlotMachine(const Value& answer);
    void onNotCounted();
    void openWinPopUp();

    Ref<SlotMachineModuleDatas> m_datas;
    SlotMachineGains m_gains;
    std::deque<Ref<SlotMachineModuleSlotUnlock>> m_stackLaunch;
    int m_reelsToStop = 0;
    int m_totalGains = 0;
    /// What unlocked the slots that are shown. A like that comes during the spin must not be paid for.
    Value m_claims;
    bool m_spun = false;
    std::int64_t m_timeSent = 0;
    slotLamps::Chase m_arrows;
    slotLamps::Chase m_title;
};

} // namespace glisk
