#pragma once

#include "services/veska/shop/VeskaShopModuleValidBuy.hpp"

namespace glisk {

/// Waits while the server checks a gain code, and then shows the zots won or why there are none.
class VeskaCodeGainPopUp : public VeskaShopModuleValidBuy
{
public:
    static constexpr std::string_view SYMBOL = "net.tarvik.veska.VeskaCodeGainPopUpInstance";

    /// Takes the answer to "Code". A win is credited even when the pop-up has closed.
    void checked(const Value& answer);

protected:
    void onValidShown(Sprite& look) override;

private:
    int m_gains = 0;
};

} // namespace glisk
