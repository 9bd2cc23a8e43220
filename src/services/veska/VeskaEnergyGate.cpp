#include "services/veska/VeskaEnergyGate.hpp"

#include "framework/gui/PopUpContentNx.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/VeskaProfile.hpp"

namespace glisk {

void VeskaEnergyGate::ask(const Value& stats, bool openBag)
{
    VeskaLoader& veska = VeskaLoader::getInstance();
    if (!veska.isFBApp() || !veska.profile || veska.profile->getEnergyMgr().hasEnoughEnergy(stats))
        veska.dispatchEvent(VeskaLoaderEvent(VeskaLoaderEvent::HAS_ENOUGH_ENERGY));
    else if (openBag && !m_energyBag)
        showBag(stats);
}

void VeskaEnergyGate::showBag([[maybe_unused]] const Value& stats)
{
    VeskaLoader& veska = VeskaLoader::getInstance();
    veska.trackPage("/energybag");
    // JOIN(shop): m_energyBag = a VeskaEnergyBag, initialized with stats; then drop this test
    if (!m_energyBag)
        return;
    m_energyBag->addEventListener(PopUpContentEvent::CLOSE, {this, &VeskaEnergyGate::onBagClosed});
    veska.addVeskaModule(m_energyBag, 1, true);
}

void VeskaEnergyGate::closeBag()
{
    if (const auto bag = m_energyBag)
        bag->close();
}

void VeskaEnergyGate::onBagClosed()
{
    VeskaLoader::getInstance().trackPage("/game");
    m_energyBag = nullptr;
}

} // namespace glisk
