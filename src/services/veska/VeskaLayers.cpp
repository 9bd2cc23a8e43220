/*
 * Stacks modules, pop-ups and notifications over the game, and makes the blurred backdrop that
 * goes behind modal ones. The backdrop can be made one frame early: the result waits in one slot
 * with the frame, stage revision and resolution it was made for, and getModalBitmap() takes it
 * only if all three still fit, else makes one on the spot. The click-to-continue overlay is a
 * separate path, in which askFocus() pauses the game and the next click on the stage undoes its
 * steps and resumes it.
 */
#include "services/veska/VeskaLayers.hpp"

#include "framework/system/MobileCapabilities.hpp"
#include "framework/utils/UtilsMovieClip.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/events/InputEvents.hpp"
#include "runtime/graphics/Forecast.hpp"
#include "runtime/graphics/RasterCache.hpp"
#include "runtime/library/ClassScope.hpp"
#include "runtime/outside/HostPage.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/VeskaNotifMgr.hpp"

#include <algorithm>

namespace glisk {
namespace {

/// The area that modules are drawn for.
constexpr double MODULE_WIDTH = 660;
constexpr double MODULE_HEIGHT = 440;

constexpr double BACKDROP_BLUR = 7;
constexpr double BACKDROP_BRIGHTNESS = -50;

} // namespace

// The order of creation matters: the notifications are added to the stage last, which puts them
// above both layers.
void VeskaLayers::construct()
{
    m_centerGame = m_veska.settings().centerGame;
    m_modules = make<VeskaModalLayer>(m_veska.getStage(), "modMgr");
    m_popUps = make<VeskaModalLayer>(m_veska.getStage(), "popUpMgr");
    m_popUps->popUps().setGameLocked(true);
    m_notifMgr = make<VeskaNotifMgr>();
    m_notifMgr->setName("notifMgr");
    m_veska.getStage().addChild(m_notifMgr);
    m_notifMgr->initialize();
}

void VeskaLayers::add(VeskaModalLayer& layer, const Ref<PopUpContentNx>& popUp, double scale, bool onTop,
                      bool modal)
{
    popUp->setScale(scale);
    popUp->setPosition(stageCenter());
    // Centring is off because the position has just been set to the stage's centre.
    layer.popUps().addPopUp(popUp, {.isTop = onTop, .isModal = modal, .center = false});
}

void VeskaLayers::setScale(double scale)
{
    m_modules->popUps().setScale(scale);
    m_popUps->popUps().setScale(scale);
}

double VeskaLayers::getScaleVeska() const
{
    // The smaller ratio lets the whole module area fit: a game of 1320 by 660 gives min(2, 1.5),
    // so 1.5.
    return std::min(m_veska.savGameWidth() / MODULE_WIDTH, m_veska.savGameHeight() / MODULE_HEIGHT);
}

Ref<Bitmap> VeskaLayers::getModalBitmap()
{
    const double resolution = modalResolution();
    // Taking the picture out empties the slot even when it turns out not to fit, so one picture
    // serves at most one pop-up. One asked for in frame 41 is accepted in frame 42 only.
    const auto ahead = std::exchange(m_modalAhead, std::nullopt);
    if (ahead && ahead->frame + 1 == runtime().frame() &&
        ahead->stageRevision == m_veska.getStage().revision() && ahead->resolution == resolution)
        return ahead->picture;
    return makeModalBitmap(resolution);
}

void VeskaLayers::makeModalBitmapAhead()
{
    const std::int64_t asked = runtime().frame();
    runtime().state<Forecast>().beforeNextPicture(guarded(this, [this, asked] {
        // A picture that comes later than the frame asked for would show what is already in front of it.
        if (runtime().frame() != asked)
            return;
        const double resolution = modalResolution();
        m_modalAhead =
            ModalAhead{makeModalBitmap(resolution), asked, m_veska.getStage().revision(), resolution};
        // Unused in the next frame, it is not needed.
        runtime().post(guarded(this, [this, asked] {
            runtime().post(guarded(this, [this, asked] {
                // The frame is compared so that this late clean-up drops only its own picture and
                // not one that a newer request has put in the slot.
                if (m_modalAhead && m_modalAhead->frame == asked)
                    m_modalAhead.reset();
            }));
        }));
    }));
}

double VeskaLayers::modalResolution() const
{
    // The blur leaves no detail that half of the window's pixels each way cannot hold.
    return std::clamp(runtime().state<RasterCache>().screenScale() / 2, 0.5, 1.0);
}

Ref<Bitmap> VeskaLayers::makeModalBitmap(double resolution) const
{
    const Stage& stage = m_veska.getStage();
    Point offset;
    if (!m_veska.isMobileApp()) {
        // Outside the phone application the picture starts at this offset from the game's origin.
        // With a stage 800 wide and a game 660 wide, x is (660 - 800) / 2 = -70, and the
        // translation below shifts the drawing by +70 so that this strip is captured too.
        offset = {(m_veska.savGameWidth() - stage.stageWidth()) / 2.0,
                  (m_veska.savGameHeight() - stage.stageHeight()) / 2.0};
    }
    const auto pixels = UtilsMovieClip::applyModalEffect(
        stage, BACKDROP_BLUR, BACKDROP_BRIGHTNESS, Matrix::translation(-offset.x, -offset.y), resolution);
    auto picture = make<Bitmap>(pixels);
    // The scale comes from the picture's real size and not from the resolution, so it covers the
    // stage exactly however its pixel size was rounded. The factor 1.0 keeps the division in
    // floating point.
    picture->setScaleX(1.0 * stage.stageWidth() / pixels->width());
    picture->setScaleY(1.0 * stage.stageHeight() / pixels->height());
    picture->setSmoothing(true);
    picture->setPosition(offset);
    return picture;
}

Point VeskaLayers::stageCenter() const
{
    return {m_veska.getStage().stageWidth() / 2.0, m_veska.getStage().stageHeight() / 2.0};
}

Point VeskaLayers::getCenterGame()
{
    // A centre from the settings wins. Otherwise the stage's centre is worked out at the first
    // call and kept, so a later change of the stage's size does not move it.
    if (!m_centerGame)
        m_centerGame = stageCenter();
    return *m_centerGame;
}

Point VeskaLayers::anchor(double across, double down) const
{
    const PopUpMgrNx& layer = m_popUps->popUps();
    // The phone branch starts from screen pixels and ends in the layer's coordinates, while the
    // other takes the game's size as layer coordinates and ends in global ones.
    if (m_veska.isMobileApp()) {
        return layer.globalToLocal({MobileCapabilities::screenResolutionX() * across,
                                    MobileCapabilities::screenResolutionY() * down});
    }
    return layer.localToGlobal({m_veska.savGameWidth() * across, m_veska.savGameHeight() * down});
}

void VeskaLayers::askFocus()
{
    // While the message is up, further calls do nothing, so the pause is sent once and the click
    // listener is added once. The field is set before the pause event goes out, so a listener that
    // calls back here returns at once.
    if (m_focusMessage)
        return;
    m_focusMessage = runtime().classes().create<Sprite>("net.tarvik.veska.Click_Continue");
    m_focusMessage->setPosition({m_veska.savGameWidth() / 2.0, m_veska.savGameHeight() / 2.0});
    m_focusMessage->setPointerInput(false);

    m_veska.dispatchEvent(VeskaLoaderEvent(VeskaLoaderEvent::GAME_PAUSE));
    m_veska.setModalPopUp(true);
    m_popUps->pictureHolder().setButtonMode(true);
    callHostPage("lockBanner", {true});
    m_veska.getStage().addEventListener(MouseEvent::CLICK, {this, &VeskaLayers::onFocusClick});
    m_veska.getStage().addChild(m_focusMessage);
}

void VeskaLayers::removeFocusMessage()
{
    if (!m_focusMessage)
        return;
    // The listener has to go with the message, or the next click anywhere on the stage would still
    // resume the game.
    m_veska.getStage().removeEventListener(MouseEvent::CLICK, {this, &VeskaLayers::onFocusClick});
    m_popUps->pictureHolder().setButtonMode(false);
    std::exchange(m_focusMessage, nullptr)->removeFromParent();
}

void VeskaLayers::onFocusClick()
{
    removeFocusMessage();
    callHostPage("lockBanner", {false});
    m_veska.setModalPopUp(false);
    // The event comes last, so listeners run with the message gone, the banner unlocked and the
    // backdrop switched off.
    m_veska.dispatchEvent(VeskaLoaderEvent(VeskaLoaderEvent::GAME_CONTINUE));
}

} // namespace glisk
