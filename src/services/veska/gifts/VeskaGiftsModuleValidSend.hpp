#pragma once

#include "services/veska/shop/VeskaShopModuleValidBuy.hpp"
#include "services/veska/shop/VeskaShopModuleValidBuyInterS.hpp"
#include "services/veska/shop/VeskaShopModuleValidBuyState.hpp"

namespace glisk {

/// The waiting pop-up of a gift that is being sent.
class VeskaGiftsModuleValidSend : public VeskaShopModuleValidBuy
{
public:
    static constexpr std::string_view SYMBOL = "net.tarvik.veska.VeskaGiftsModuleValidSendInstance";
};

class VeskaGiftsModuleValidSendInterS : public VeskaShopModuleValidBuyInterS
{};

class VeskaGiftsModuleValidSendState : public VeskaShopModuleValidBuyState
{};

} // namespace glisk
