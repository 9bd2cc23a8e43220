#pragma once

#include "services/veska/shop/VeskaShopModuleValidBuy.hpp"

namespace glisk {

/// Waits while the server checks a gain code, and then shows the zots won or why there are none. Its look
/// "ready" has a `txtZots`, and "error" a `btnFanPage`.
class VeskaCodeGainPopUp : public VeskaShopModuleValidBuy
{
public:
    static constexpr std::string_view SYMBOL = "net.tarvik.veska.VeskaCodeGainPopUpInstance";

    static constexpr int STATUS_CODE_DONT_EXIST = 0;
    static constexpr int STATUS_CODE_WIN = 1;
    static constexpr int STATUS_CODE_ALREADY_WON = 2;
    static constexpr int STATUS_CODE_DEPRECATED = 3;

    /// Takes the answer to "Code". A win is credited even when the pop-up has closed.
    void checked(const Value& answer);

protected:
    void onValidShown(Sprite& look) override;
    void onErrorShown(Sprite& look) override;

private:
    static std::string reasonOf(int status);

    int m_gains = 0;
};

} // namespace glisk
