/*
 * Fills in the look of a received gift with the sender's first name, the picture and the article
 * that the shop has for the gift's type. Each part has a substitute: a localised phrase for an
 * empty name, the look "normal" for a picture that cannot be shown, and mcUnknown for a missing
 * article.
 */
#include "services/veska/gifts/VeskaGiftsModuleReceptionInterSLabelReady.hpp"

#include "framework/lang/ExtendedLocale.hpp"
#include "framework/loader/LoadingMgr.hpp"
#include "framework/loader/VornLoader.hpp"
#include "framework/text/ExtendedTextField.hpp"
#include "services/veska/FittedPicture.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/VeskaShopMgr.hpp"
#include "services/veska/gifts/VeskaGiftsMgrDatas.hpp"
#include "services/viral/FacebookGraphUser.hpp"

namespace glisk {

void VeskaGiftsModuleReceptionInterSLabelReady::initialize(const VeskaGiftsMgrDatas& gift,
                                                           const FacebookGraphUser& sender)
{
    const std::string name = sender.first_name.empty()
                                 ? ExtendedLocale::loadString("IDS_VESKA_GIFT_A_FRIEND").text
                                 : sender.first_name;
    ExtendedTextField::setLiteralTextToSprite(*txtPseudo, name);
    showPicture(sender.picture());

    const auto article = VeskaLoader::getInstance().shopMgr->getVeskaShopArticle(gift.type);
    // Exactly one of mcItem and mcUnknown is visible.
    mcItem->setVisible(article.has_value());
    mcUnknown->setVisible(!article);
    if (article)
        mcItem->initialize({*article, LoadingMgr::getInstance()});
}

void VeskaGiftsModuleReceptionInterSLabelReady::showPicture(const std::string& address)
{
    // The look has to change first, because mcSize is looked up in the view of "picture". An empty
    // address or a failed fitting then falls back to "normal".
    mcPicture->setState("picture");
    Sprite& look = *mcPicture->view();
    if (address.empty() || !showFittedPicture(look, *look.get("mcSize"), VornLoader::getDisplay(address)))
        mcPicture->setState("normal");
}

} // namespace glisk
