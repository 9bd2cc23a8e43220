/*
 * Takes the machine from its slots to the win pop-up. refreshSlots() rebuilds the queue of earned
 * reels, their total and the claims, until spin() freezes all three. spin() starts the first reel,
 * each askNextlaunch() starts one more, and askEnd() sends the claims once it has been called for
 * every queued reel. The answer leads to the win pop-up or to a notice, and either ends by closing
 * the machine. The lamps run on each frame, apart from all this.
 */
#include "services/veska/slotmachine/SlotMachineModuleInterS.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Numbers.hpp"
#include "runtime/library/ClassScope.hpp"
#include "runtime/time/Timer.hpp"
#include "services/veska/VeskaGameRemotingMgr.hpp"
#include "services/veska/VeskaGameRemotingMgrMethods.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/VeskaProfile.hpp"
#include "services/veska/slotmachine/SlotMachineModuleDatas.hpp"
#include "services/veska/slotmachine/SlotMachineWinPopUp.hpp"

namespace glisk {

namespace {

using Machine = SlotMachineModuleInterS;
using Slot = SlotMachineModuleSlotStates;

// Frames skipped between two moves of the light: 20 moves the arrows every 21 frames, and 1 every
// 2.
constexpr int BG_BEFORE_SPIN_SPEED_ARROWS = 20;
constexpr int BG_BEFORE_SPIN_SPEED_TITLE = 5;
constexpr int BG_AFTER_SPIN_SPEED_ARROWS = 1;
constexpr int BG_AFTER_SPIN_SPEED_TITLE = 1;

/// Milliseconds that are not worth a timer.
constexpr int SHORTEST_WAIT = 100;
/// Milliseconds to read that the play did not count.
constexpr int NOTICE_DELAY = 3000;

} // namespace

void Machine::initialize(Ref<SlotMachineModuleDatas> datas, SlotMachineGains gains)
{
    // The gains must be in place before refreshSlots(), which looks up each slot's gain in them.
    m_gains = std::move(gains);
    m_datas = std::move(datas);
    refreshSlots();
    initializeBG();
    btnSpin->addEventListener(MouseEvent::CLICK, {this, &Machine::spin});
}

void Machine::refreshSlots()
{
    if (m_spun || !m_datas)
        return;
    m_totalGains = 0;
    // Taken along with the reels, so that the server is told the same likes and friends that
    // unlocked the slots, even if the likes change during the spin.
    m_claims = m_datas->getValidRemoteDatas();
    // Everything is queued again from the start, or a second refresh would launch and count a reel
    // twice.
    m_stackLaunch.clear();
    const int days = m_datas->getNbDaysSlot();
    initSlot(*slot0, 0, days > 0, nullptr);
    initSlot(*slot1, 1, days > 1, &*slotTomorrow);
    initSlot(*slot2, 2, days > 2, &*slotDayAfterTomorrow);
    initSlot(*slotlikes, 3, m_datas->hasSlotLikes(), &*txtLikeSlot);
    initSlot(*slotfriends, 4, m_datas->hasSlotFriends(), &*txtFriendsSlot);
}

void Machine::initSlot(Slot& slot, std::size_t index, bool earned, Sprite* hint)
{
    // A hint with looks of its own switches between them, while a plain one shows only as long as
    // the slot is not earned.
    if (auto* looks = dynamic_cast<UIStateContener*>(hint))
        looks->setState(earned ? Slot::UNLOCK : Slot::LOCK);
    else if (hint)
        hint->setVisible(!earned);

    const std::vector<std::string>& ids = m_datas->getSlotValues();
    const std::string id = index < ids.size() ? ids[index] : "";
    const SlotMachineGains::Gain* gain = m_gains.find(id);
    if (earned && !gain)
        Log::warning("The slot machine's {} stays locked: there is no gain \"{}\"", slot.name(), id);
    if (!earned || !gain) {
        slot.setState(Slot::LOCK);
        return;
    }

    // Indices 0 to 2 are days and start on the normal picture; 3 and 4, likes and friends, start
    // on the other.
    const bool isDaySlot = index < SlotMachineModuleDatas::MAX_SLOTS;
    const auto start = isDaySlot ? SlotMachineGains::START_NORMAL : SlotMachineGains::START_JOCKER;
    slot.setState(Slot::UNLOCK);
    slot.reel()->initialize(*this, gain->ind, m_gains.picture(start), m_gains.strips(), m_gains.picture(id));
    m_totalGains = wrappingAdd(m_totalGains, gain->value);
    m_stackLaunch.push_back(slot.reel());
}

void Machine::initializeBG()
{
    using namespace slotLamps;
    // Called only to switch the rays off; the list is not needed.
    raysOf(*mcBG);
    // The opposite orders make the light run rightwards on the left side and leftwards on the
    // right.
    m_arrows = Chase({sorted(lampsOf(*mcBG->get<Sprite>("mcArrowsLeft")), xAscending),
                      sorted(lampsOf(*mcBG->get<Sprite>("mcArrowsRight")), xDescending)},
                     BG_ARROWS_OFFSET, BG_BEFORE_SPIN_SPEED_ARROWS);
    m_title = titleChase(*mcBG, BG_BEFORE_SPIN_SPEED_TITLE);
    addEventListener(Event::ENTER_FRAME, {this, &Machine::animBG});
}

void Machine::animBG()
{
    m_arrows.advance();
    m_title.advance();
}

void Machine::spin()
{
    // Also stops refreshSlots() from now on, so a second click or a late change of data cannot
    // touch the running reels.
    if (std::exchange(m_spun, true))
        return;
    // With nothing to spin, the machine closes and the server is not called, so the play is not
    // used up.
    if (m_stackLaunch.empty())
        return close();

    setEnabled(false);
    btnSpin->askDisable();
    if (btnClose)
        btnClose->setVisible(false);
    m_arrows.setSpeed(BG_AFTER_SPIN_SPEED_ARROWS);
    m_title.setSpeed(BG_AFTER_SPIN_SPEED_TITLE);
    // Counted before the first launch, which already takes a reel off the queue.
    m_reelsToStop = int(m_stackLaunch.size());
    askNextlaunch();
}

void Machine::askNextlaunch()
{
    if (m_stackLaunch.empty())
        return;
    m_stackLaunch.front()->launch();
    m_stackLaunch.pop_front();
}

void Machine::askEnd()
{
    if (--m_reelsToStop != 0)
        return;
    // The wait before the win pop-up is measured from here, so the time the server takes is part
    // of it.
    m_timeSent = runtime().now();
    VeskaLoader::getInstance().getRemotingGameMgr().call(
        VeskaGameRemotingMgrMethods::VALID_SLOT_MACHINE, m_claims,
        guarded(this, &Machine::onValidSlotMachine), guarded(this, [this](const Value&) { onNotCounted(); }));
}

void Machine::onValidSlotMachine(const Value& answer)
{
    // Any answer marks the machine as played, even a refusal. A call that fails goes straight to
    // onNotCounted() and leaves it unmarked.
    m_datas->valid();
    if (!answer.toBool())
        return onNotCounted();
    // After an answer that took 300 ms, END_DELAY less 300 remains. At 100 ms or less, or once the
    // delay has passed, the pop-up opens at once.
    const std::int64_t wait = END_DELAY - (runtime().now() - m_timeSent);
    if (wait > SHORTEST_WAIT)
        Timer::after(double(wait), {this, &Machine::openWinPopUp});
    else
        openWinPopUp();
}

void Machine::onNotCounted()
{
    // The answer may come after the view has been taken down.
    if (isCleaned())
        return;
    btnSpin->setVisible(false);
    mcNotCounted->setVisible(true);
    Timer::after(NOTICE_DELAY, {this, &Machine::close});
}

void Machine::openWinPopUp()
{
    VeskaLoader& veska = VeskaLoader::getInstance();
    const auto popUp = runtime().classes().create<SlotMachineWinPopUp>(SlotMachineWinPopUp::SYMBOL);
    popUp->initialize(m_totalGains);
    // The zots are added as the pop-up opens, without waiting for it to be closed.
    veska.zotsOperation(m_totalGains);
    veska.playAchievementSound();
    popUp->addEventListener(PopUpContentEvent::CLOSE, {this, &Machine::close});
    veska.addVeskaPopUp(popUp, 1, true, true);
}

void Machine::destroyState()
{
    // Stopped before the base class takes the view down, so that no frame moves the lamps after
    // that.
    removeEventListener(Event::ENTER_FRAME, {this, &Machine::animBG});
    for (const auto* slot : {&slot0, &slot1, &slot2, &slotlikes, &slotfriends}) {
        if (*slot)
            (*slot)->destroy();
    }
    PopUpContentInterS::destroyState();
}

} // namespace glisk
