/*
 * Shows a received gift in two steps: the content plays until the sender's profile arrives, and
 * then changes to a look with the sender, the article and two buttons. The banner stays locked
 * from initialize() until dismiss(), through which both buttons leave. Both then ask for the next
 * notification, but giving back opens the gifts first.
 */
#include "services/veska/gifts/VeskaGiftsModuleReceptionInterS.hpp"

#include "framework/utils/UtilsMovieClip.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/gifts/VeskaGiftsModuleReceptionInterSLabelReady.hpp"
#include "services/viral/FacebookMgrVeska.hpp"

namespace glisk {

void VeskaGiftsModuleReceptionInterS::initialize(VeskaGiftsMgrDatas gift)
{
    PopUpContentInterS::initialize();
    VeskaLoader::getInstance().lockBanner(true);
    m_gift = std::move(gift);
    UtilsMovieClip::recursivePlay(*content->view());

    FacebookMgrVeska& facebook = FacebookMgrVeska::getInstance();
    // Listens before asking, so that an answer given during the call is not missed.
    facebook.addEventListener(FacebookMgrEvent::ON_READY_PICTURE,
                              {this, &VeskaGiftsModuleReceptionInterS::onPictureReady});
    facebook.getPicturesProfiles({m_gift.from});
}

void VeskaGiftsModuleReceptionInterS::onPictureReady(const FacebookMgrEvent& event)
{
    const auto sender = event.user();
    // The manager is shared, so the event may be about another user. The wait then goes on.
    if (!sender || sender->uid != m_gift.from)
        return;
    // Comes first, so that a later event for the same sender does not set up the label again.
    stopWaiting();
    content->setState("ready");
    const auto label = content->view<VeskaGiftsModuleReceptionInterSLabelReady>();
    label->initialize(m_gift, *sender);
    label->btnClose->addEventListener(MouseEvent::CLICK, {this, &VeskaGiftsModuleReceptionInterS::close});
    label->btnGiveBack->addEventListener(MouseEvent::CLICK,
                                         {this, &VeskaGiftsModuleReceptionInterS::giveBack});
}

void VeskaGiftsModuleReceptionInterS::stopWaiting()
{
    FacebookMgrVeska::getInstance().removeEventListener(
        FacebookMgrEvent::ON_READY_PICTURE, {this, &VeskaGiftsModuleReceptionInterS::onPictureReady});
}

void VeskaGiftsModuleReceptionInterS::close(const Event*)
{
    dismiss();
    VeskaLoader::getInstance().askNotifications();
}

void VeskaGiftsModuleReceptionInterS::giveBack()
{
    dismiss();
    VeskaLoader::getInstance().openGifts();
    VeskaLoader::getInstance().askNotifications();
}

void VeskaGiftsModuleReceptionInterS::dismiss()
{
    VeskaLoader::getInstance().lockBanner(false);
    // Names the base class, since a plain close() would come back here through the override.
    PopUpContentInterS::close();
}

void VeskaGiftsModuleReceptionInterS::destroyState()
{
    // The pop-up can go before the picture has come.
    stopWaiting();
    PopUpContentInterS::destroyState();
}

} // namespace glisk
