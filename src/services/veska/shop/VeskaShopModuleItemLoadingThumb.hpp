#pragma once

#include "framework/gui/UIStateContener.hpp"

namespace glisk {

/// An article's picture. Its looks are "loading" and "item", whose drawing gives the picture's room.
class VeskaShopModuleItemLoadingThumb : public UIStateContener
{
public:
    void showLoading();
    /// Stays as it is when `loaded` is null.
    void showItem(const Ref<DisplayObject>& loaded);
};

} // namespace glisk
