#pragma once

#include "services/veska/shop/VeskaShopModuleItemLabel.hpp"

namespace glisk {

/// An energy article, shown as the shop shows it.
class VeskaEnergyBagItemLabel : public VeskaShopModuleItemLabel
{};

} // namespace glisk
