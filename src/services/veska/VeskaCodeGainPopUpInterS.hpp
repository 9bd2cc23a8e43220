#pragma once

#include "services/veska/shop/VeskaShopModuleValidBuyInterS.hpp"
#include "services/veska/shop/VeskaShopModuleValidBuyState.hpp"

namespace glisk {

/// The view of a gain code's pop-up.
class VeskaCodeGainPopUpInterS : public VeskaShopModuleValidBuyInterS
{
public:
    static constexpr int STATUS_CODE_DONT_EXIST = 0;
    static constexpr int STATUS_CODE_WIN = 1;
    static constexpr int STATUS_CODE_ALREADY_WON = 2;
    static constexpr int STATUS_CODE_DEPRECATED = 3;

    /// Why a code with that status wins nothing; empty for a status that is not known.
    static std::string reasonOf(int status);
};

/// Its look "ready".
class VeskaCodeGainPopUpInterSReady : public VeskaShopModuleValidBuyState
{
public:
    void initialize(int zots);

    Child<Sprite> txtZots{this, "txtZots"};
};

/// Its look "error", which points to the fan page for other codes.
class VeskaCodeGainPopUpInterSError : public VeskaShopModuleValidBuyState
{
public:
    Child<UIButton> btnFanPage{this, "btnFanPage"};

protected:
    void construct() override;
};

} // namespace glisk
