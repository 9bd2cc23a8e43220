#pragma once

#include "framework/gui/PopUpContentInterS.hpp"

namespace glisk {

/// The first packs of the currencies catalogue, on the lines `btnLine0`...
class VeskaShopCashInterS : public PopUpContentInterS
{
public:
    static constexpr std::size_t MAX_PACKS = 4;

    void initialize(const Value& datas = {}) override;
    /// Asks the host page, which closes the section by giving the focus back.
    void close(const Event* event = nullptr) override;

    Child<DisplayObject> btnBuyByMobile{this, "btnBuyByMobile"};
    Child<UIButton> btnFreeCash{this, "btnFreeCash"};
};

} // namespace glisk
