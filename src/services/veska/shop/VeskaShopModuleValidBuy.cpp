/*
 * Keeps the outcome apart from the view, so that the server's answer and the opening of the pop-up
 * may come in either order. Both paths end in showOutcome(), which draws whatever is current.
 */
#include "services/veska/shop/VeskaShopModuleValidBuy.hpp"

#include "framework/lang/ExtendedLocale.hpp"
#include "services/veska/shop/VeskaShopModuleValidBuyInterS.hpp"

namespace glisk {

void VeskaShopModuleValidBuy::valid()
{
    m_outcome = Outcome::Valid;
    showOutcome();
}

void VeskaShopModuleValidBuy::error(std::optional<std::string> text)
{
    m_outcome = Outcome::Error;
    m_errorText = text ? std::move(*text) : ExtendedLocale::loadString("IDS_VESKA_SERVER_FAILED").text;
    showOutcome();
}

void VeskaShopModuleValidBuy::ready(const Event* event)
{
    PopUpContentNx::ready(event);
    showOutcome();
}

void VeskaShopModuleValidBuy::showOutcome()
{
    const auto screen = view<VeskaShopModuleValidBuyInterS>();
    // An outcome that comes before there is a view is not lost, since ready() calls this again.
    if (!screen || screen->isCleaned())
        return;
    switch (m_outcome) {
    case Outcome::Waiting:
        screen->showLoading();
        break;
    case Outcome::Valid:
        screen->showReady();
        onValidShown(*screen->states->view());
        break;
    case Outcome::Error:
        screen->showError(m_errorText);
        break;
    }
}

} // namespace glisk
