#pragma once

#include "framework/gui/PopUpContentInterS.hpp"

namespace glisk {

/// The view of a waiting pop-up. The looks of `states` are "loading", "ready" and "error".
class VeskaShopModuleValidBuyInterS : public PopUpContentInterS
{
public:
    void showLoading();
    void showReady();
    /// The text is shown literally.
    void showError(std::string_view text);

    Child<UIStateContener> states{this, "states"};

private:
    void showLook(std::string_view name);
};

} // namespace glisk
