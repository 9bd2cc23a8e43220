/*
 * Carries the player's energy, currency and experience from the profile to the host page, and
 * hands energy questions and notices to the objects that deal with them. A balance change first
 * alters the profile, then the matching refresh sends the page the new total, not the change.
 * Methods that read the profile do nothing while it is null; the two that use an energy item also
 * log a warning.
 */
#include "runtime/Runtime.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/outside/HostPage.hpp"
#include "services/veska/VeskaEnergyGate.hpp"
#include "services/veska/VeskaLayers.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/VeskaNotifMgr.hpp"
#include "services/veska/VeskaProfile.hpp"

namespace glisk {

void VeskaLoader::askHasEnoughEnergy(const Value& stats, bool openBag)
{
    runtime().state<VeskaEnergyGate>().ask(stats, openBag);
}

// Callers test their own prerequisite and pass the result as `isThere`, so one guard serves
// different objects. `call` is used only in the warning, to name the refused method.
bool VeskaLoader::reachesBrowserPart(bool isThere, std::string_view call) const
{
    if (isFBApp() && isThere)
        return true;
    Log::warning(
        "VeskaLoader::{} belongs to the browser edition, once the game server knows the player; ignored",
        call);
    return false;
}

void VeskaLoader::useItemEnergyFromBag(const std::string& itemId)
{
    if (!reachesBrowserPart(profile != nullptr, "useItemEnergyFromBag"))
        return;
    profile->useItem(itemId);
    // A refused call returns before this, so the bag closes only when the item has gone to the
    // profile.
    runtime().state<VeskaEnergyGate>().closeBag();
}

void VeskaLoader::useItemEnergyFromVideo(const std::string& itemId)
{
    if (reachesBrowserPart(profile != nullptr, "useItemEnergyFromVideo"))
        profile->useItem(itemId);
}

void VeskaLoader::addVeskaNotif(const VeskaWinDatas& win, bool launch)
{
    layers().notifMgr().addNotif(win, launch);
}

void VeskaLoader::zotsOperation(int delta)
{
    if (!isFBApp() || !profile)
        return;
    // A negative delta takes away: 50 with -20 gives 30. A sum beyond the integer range wraps
    // around.
    profile->setZots(wrappingAdd(profile->zots(), delta));
    refreshZots();
}

void VeskaLoader::cashOperation(int delta)
{
    if (!isFBApp() || !profile)
        return;
    profile->setCash(wrappingAdd(profile->cash(), delta));
    refreshCash();
}

void VeskaLoader::refreshZots()
{
    if (profile)
        callHostPage("setVorn", {profile->zots()});
}

void VeskaLoader::refreshCash()
{
    if (profile)
        callHostPage("setCash", {profile->cash()});
}

void VeskaLoader::updateDisplayedEnergy()
{
    if (!profile)
        return;
    const VeskaEnergyMgr& energy = profile->getEnergyMgr();
    callHostPage("setEnergy", {energy.current_energy(), energy.min_energy(), energy.max_energy()});
}

void VeskaLoader::updateXP()
{
    if (!profile)
        return;
    const VeskaGameMgr& xp = profile->getGameMgr();
    callHostPage("setXp", {xp.getXpPoints(), xp.getMinXpLevel(), xp.getMaxXpLevel(), xp.getXpLevel()});
}

void VeskaLoader::lockBanner(bool locked)
{
    callHostPage("lockBanner", {locked});
}

} // namespace glisk
