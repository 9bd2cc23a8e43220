/*
 * Shows a gain together with a picture that arrives later. initialize() locks the exit, starts a
 * timer and asks for the picture through the subclass. The answer or the timer, whichever is
 * first, unlocks the exit by endWait(). A picture that comes after the timer is still put in
 * place. The two subclasses differ only in whom they ask and which record of the event they keep.
 */
#include "services/veska/popUpGainZots/PopUpGainZotsWithPictureInterS.hpp"

#include "framework/loader/VornLoader.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/time/Timer.hpp"
#include "services/veska/FittedPicture.hpp"
#include "services/viral/FacebookGraphProfileApi.hpp"
#include "services/viral/FacebookMgrVeska.hpp"

namespace glisk {

namespace {

using View = PopUpGainZotsWithPictureInterS;

constexpr std::string_view PICTURE_NONE = "normal";
constexpr std::string_view PICTURE_SHOWN = "picture";
constexpr std::string_view MAKER = "Tarvik";

} // namespace

void View::initialize(const PopUpGainZots::Datas& datas)
{
    PopUpGainZotsInterS::initialize(datas);
    exit_btn->askDisable();
    mcPicture->setState(PICTURE_SHOWN);
    m_patience = Timer::after(PICTURE_PATIENCE, {this, &View::endWait});

    // The watch is made once and started again by a later initialize(). It starts before the
    // request goes out, so that it is already listening when the answer comes.
    if (!m_pictureWatch)
        m_pictureWatch = make<FacebookPictureWatch>(Listener{this, &View::onReadyPicture});
    m_pictureWatch->start();
    askPicture(datas);
}

void View::onReadyPicture(const FacebookMgrEvent& event)
{
    // The wait ends even when there is no address or the loaded display is not a bitmap. The view
    // then stays in its normal state.
    const std::string address = takeProfile(event);
    endWait();
    if (const auto picture = address.empty() ? nullptr : as<Bitmap>(VornLoader::getDisplay(address)))
        setPicture(picture->bitmapData());
}

void View::endWait()
{
    m_patience->stop();
    mcPicture->setState(PICTURE_NONE);
    exit_btn->askEnable();
}

void View::setPicture(const Ref<BitmapData>& picture)
{
    // Through the other look, for a fresh one: an earlier picture has taken the place of the box.
    mcPicture->setState(PICTURE_NONE);
    mcPicture->setState(PICTURE_SHOWN);
    const Ref<Sprite> container = mcPicture->view();
    // The size is read from the container's box before removeChildren() takes that box away.
    const Ref<Bitmap> bitmap = getResizedBmp(picture, *container);
    container->removeChildren();
    container->addChild(bitmap);
}

Ref<Bitmap> View::getResizedBmp(const Ref<BitmapData>& picture, const Sprite& container)
{
    const auto box = container.get("mcSize");
    return fittedPicture(picture, box->width(), box->height());
}

void View::destroyState()
{
    // initialize() sets the timer and the watch together, so testing the timer covers both; a view
    // that was never initialised has neither.
    if (m_patience) {
        m_patience->stop();
        m_pictureWatch->stop();
    }
    PopUpGainZotsInterS::destroyState();
}

void PopUpGainZotsWithPictureFriendInterS::askPicture(const PopUpGainZots::Datas& datas)
{
    FacebookMgrVeska::getInstance().getPicturesProfiles({datas.target});
}

std::string PopUpGainZotsWithPictureFriendInterS::takeProfile(const FacebookMgrEvent& event)
{
    profile = event.user();
    return profile ? profile->picture() : "";
}

void PopUpGainZotsWithPictureApiInterS::askPicture(const PopUpGainZots::Datas& datas)
{
    // The flag is true only when the game is exactly "Tarvik", the maker's page.
    FacebookMgrVeska::getInstance().getPicturesApi(datas.target, datas.game == MAKER);
}

std::string PopUpGainZotsWithPictureApiInterS::takeProfile(const FacebookMgrEvent& event)
{
    profile = event.profileApi();
    return profile ? profile->getImage() : "";
}

} // namespace glisk
