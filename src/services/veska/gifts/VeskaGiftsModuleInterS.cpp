/*
 * Fills the fixed places of the gifts page and leaves its closing to the host page.
 */
#include "services/veska/gifts/VeskaGiftsModuleInterS.hpp"

#include "framework/loader/LoadingMgr.hpp"
#include "runtime/outside/HostPage.hpp"
#include "services/veska/gifts/VeskaGiftItemLabels.hpp"

#include <fmt/core.h>

namespace glisk {

void VeskaGiftsModuleInterS::initialize(const VeskaGiftsModuleDatas& datas)
{
    PopUpContentInterS::initialize();
    // With four gifts, places 0 to 3 are filled and 4 and 5 hidden. Gifts after the sixth are not
    // shown.
    for (std::size_t i = 0; i < MAX_GIFTS_BY_PAGE; ++i) {
        const auto label = get<VeskaGiftItemLabels>(fmt::format("btnGift{}", i));
        label->setVisible(i < datas.gifts.size());
        if (label->visible())
            label->initialize(VeskaShopModuleItemLabelDatas{datas.gifts[i], LoadingMgr::getInstance()});
    }
}

void VeskaGiftsModuleInterS::close(const Event*)
{
    callHostPage("closeGifts");
}

} // namespace glisk
