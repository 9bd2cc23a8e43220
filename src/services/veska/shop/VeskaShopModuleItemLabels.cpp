#include "services/veska/shop/VeskaShopModuleItemLabels.hpp"

#include "services/veska/VeskaLoader.hpp"
#include "services/veska/VeskaProfile.hpp"
#include "services/veska/shop/VeskaShopModuleItemLabel.hpp"

namespace glisk {

void VeskaShopModuleItemLabels::initialize(const VeskaShopModuleItemLabelDatas& datas)
{
    view<VeskaShopModuleItemLabel>()->reset();
    setState(lookFor(datas.article));
    view<VeskaShopModuleItemLabel>()->initialize(datas);
}

std::string_view VeskaShopModuleItemLabels::lookFor(const VeskaShopArticle& article) const
{
    return VeskaLoader::getInstance().profile->hasArticle(article.id) ? "lock" : "unlock";
}

} // namespace glisk
