/*
 * Swaps an article's place between a playing loading clip and its picture, which is fitted in only
 * if the "item" look could be set.
 */
#include "services/veska/shop/VeskaShopModuleItemLoadingThumb.hpp"

#include "services/veska/FittedPicture.hpp"

namespace glisk {

void VeskaShopModuleItemLoadingThumb::showLoading()
{
    setState("loading");
    view()->get<MovieClip>("mcLoading")->play();
}

void VeskaShopModuleItemLoadingThumb::showItem(const Ref<DisplayObject>& loaded)
{
    if (loaded && setState("item"))
        showFittedPicture(*view(), *view(), loaded);
}

} // namespace glisk
