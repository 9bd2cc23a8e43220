#pragma once

#include "framework/gui/PopUpContentNx.hpp"

namespace glisk {

/// Says that the player is short of cash. The `btnOk` of its view leads to the cash packs.
class VeskaShopNeedCashPopUp : public PopUpContentNx
{
public:
    static constexpr std::string_view SYMBOL = "net.tarvik.veska.shop.VeskaShopNeedCashPopUpInstance";

    void ready(const Event* event = nullptr) override;
};

} // namespace glisk
