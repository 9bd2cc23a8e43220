#pragma once

#include "services/veska/shop/VeskaShopModuleItemLabels.hpp"

namespace glisk {

/// The place of one article in the energy bag.
class VeskaEnergyBagItemStates : public VeskaShopModuleItemLabels
{
protected:
    /// "available" when it is in stock, else "unavailable".
    std::string_view lookFor(const VeskaShopArticle& article) const override;
};

} // namespace glisk
