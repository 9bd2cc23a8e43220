#include "services/veska/shop/VeskaShopCash.hpp"

#include "services/veska/VeskaLoader.hpp"
#include "services/veska/shop/VeskaRewardCheck.hpp"
#include "services/veska/shop/VeskaShopCashInterS.hpp"

#include <fmt/core.h>

namespace glisk {

void VeskaShopCash::ready(const Event* event)
{
    VeskaOffersSection::ready(event);
    view<VeskaShopCashInterS>()->initialize();
}

bool VeskaShopCash::askClose()
{
    const auto popUp = dialog();
    VeskaLoader::getInstance().traceExt(fmt::format("VeskaShopCash::{}::{}::{}", m_paying,
                                                    popUp ? popUp->toString() : "null", popUp && !m_paying));
    return VeskaOffersSection::askClose();
}

void VeskaShopCash::buyPack(const VeskaCashPack&)
{
    m_paying = true;
    awaitReward(VeskaRewardCheck::ofCash("/payment_cash_validated"));
}

void VeskaShopCash::onDialogClosed()
{
    m_paying = false;
    VeskaOffersSection::onDialogClosed();
}

} // namespace glisk
