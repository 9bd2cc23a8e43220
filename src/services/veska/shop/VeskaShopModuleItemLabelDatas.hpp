#pragma once

#include "services/veska/VeskaShopArticle.hpp"

namespace glisk {

class LoadingMgr;

/// What one article label shows.
struct VeskaShopModuleItemLabelDatas
{
    VeskaShopArticle article;
    LoadingMgr& loadingMgr;
    /// Whether a video can be watched for it.
    bool hasOffer = false;
};

} // namespace glisk
