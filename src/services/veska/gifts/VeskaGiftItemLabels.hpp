#pragma once

#include "services/veska/shop/VeskaShopModuleItemLabels.hpp"

namespace glisk {

/// The place of one gift. No gift is ever locked.
class VeskaGiftItemLabels : public VeskaShopModuleItemLabels
{
protected:
    std::string_view lookFor(const VeskaShopArticle&) const override { return "unlock"; }
};

} // namespace glisk
