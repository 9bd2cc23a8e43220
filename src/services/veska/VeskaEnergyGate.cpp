/*
 * Answers whether a run may start by dispatching HAS_ENOUGH_ENERGY, or else by opening the energy
 * bag if the caller wishes. The held reference marks the bag as open, and its close event clears
 * it, so there is one bag at a time.
 */
#include "services/veska/VeskaEnergyGate.hpp"

#include "framework/gui/PopUpContentNx.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/library/ClassScope.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/VeskaProfile.hpp"
#include "services/veska/energybag/VeskaEnergyBag.hpp"

namespace glisk {

void VeskaEnergyGate::ask(const Value& stats, bool openBag)
{
    VeskaLoader& veska = VeskaLoader::getInstance();
    // Without a profile, or when isFBApp() is false, energy is not counted and the run may start.
    if (!veska.isFBApp() || !veska.profile || veska.profile->getEnergyMgr().hasEnoughEnergy(stats))
        veska.dispatchEvent(VeskaLoaderEvent(VeskaLoaderEvent::HAS_ENOUGH_ENERGY));
    else if (openBag && !m_energyBag)
        showBag(stats);
}

void VeskaEnergyGate::showBag(const Value& stats)
{
    VeskaLoader& veska = VeskaLoader::getInstance();
    veska.trackPage("/energybag");
    m_energyBag = runtime().classes().create<VeskaEnergyBag>(VeskaEnergyBag::SYMBOL);
    m_energyBag->initialize(stats);
    m_energyBag->addEventListener(PopUpContentEvent::CLOSE, {this, &VeskaEnergyGate::onBagClosed});
    veska.addVeskaModule(m_energyBag, 1, true);
}

void VeskaEnergyGate::closeBag()
{
    // The local reference keeps the bag alive during close(), since onBagClosed() drops the
    // member.
    if (const auto bag = m_energyBag)
        bag->close();
}

void VeskaEnergyGate::onBagClosed()
{
    VeskaLoader::getInstance().trackPage("/game");
    m_energyBag = nullptr;
}

} // namespace glisk
