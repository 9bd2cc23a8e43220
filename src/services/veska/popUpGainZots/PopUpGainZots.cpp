/*
 * Makes gain pop-ups from a library symbol and hands the gain to the view. createSymbol() stores
 * the data on the pop-up, and ready() later passes it on, so it must be set before ready() runs.
 */
#include "services/veska/popUpGainZots/PopUpGainZots.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/library/ClassScope.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/popUpGainZots/PopUpGainZotsInterS.hpp"

namespace glisk {

Ref<PopUpGainZots> PopUpGainZots::createSymbol(std::string_view symbol, Datas datas)
{
    auto popUp = runtime().classes().create<PopUpGainZots>(symbol);
    popUp->datas = std::move(datas);
    popUp->setPosition(VeskaLoader::getInstance().getCenterGame());
    return popUp;
}

void PopUpGainZots::ready(const Event* event)
{
    PopUpContentNx::ready(event);
    // Symbols whose view is of another type are left unfilled.
    if (const auto look = view<PopUpGainZotsInterS>())
        look->initialize(datas);
}

} // namespace glisk
