#include "services/veska/shop/VeskaShopCashInterS.hpp"

#include "runtime/outside/HostPage.hpp"
#include "services/veska/CurrencyMgr.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/shop/VeskaShopCashLineArticle.hpp"

#include <algorithm>
#include <fmt/core.h>

namespace glisk {

void VeskaShopCashInterS::initialize(const Value& datas)
{
    PopUpContentInterS::initialize(datas);
    btnBuyByMobile->setVisible(false);
    btnFreeCash->addEventListener(MouseEvent::CLICK, {this, [] { VeskaLoader::getInstance().openOffers(); }});

    const auto packs = VeskaLoader::getInstance().currencyMgr->getPacks();
    for (std::size_t i = 0; i < std::min(packs.size(), MAX_PACKS); ++i)
        get<VeskaShopCashLineArticle>(fmt::format("btnLine{}", i))->initialize(packs[i]);
}

void VeskaShopCashInterS::close(const Event*)
{
    callHostPage("closeCash");
}

} // namespace glisk
