#pragma once

#include "services/veska/VeskaShopArticle.hpp"

namespace glisk {

/// What the gifts section offers.
struct VeskaGiftsModuleDatas
{
    std::vector<VeskaShopArticle> gifts;
};

} // namespace glisk
