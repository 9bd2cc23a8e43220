#include "services/veska/shop/VeskaOffersSection.hpp"

#include "services/veska/VeskaLoader.hpp"
#include "services/veska/shop/VeskaRewardCheck.hpp"
#include "services/veska/shop/VeskaShopModuleValidBuy.hpp"

namespace glisk {

bool VeskaOffersSection::askClose()
{
    checkReward();
    return VeskaSection::askClose();
}

void VeskaOffersSection::openOffers()
{
    awaitReward(VeskaRewardCheck::ofCash("/offers_validated"));
}

void VeskaOffersSection::awaitReward(Ref<VeskaRewardCheck> check)
{
    const auto popUp = VeskaLoader::getInstance().addPopUpValidBuy();
    m_check = std::move(check);
    m_check->reportTo(popUp);
    waitFor(popUp);
}

void VeskaOffersSection::checkReward()
{
    if (m_check)
        m_check->send();
}

void VeskaOffersSection::onDialogClosed()
{
    // A player who gave up waiting, or saw the check fail, may have paid all the same.
    if (const auto check = std::exchange(m_check, nullptr))
        check->send();
    VeskaSection::onDialogClosed();
}

} // namespace glisk
