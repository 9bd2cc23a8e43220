/*
 * Routes the loader's window calls to one VeskaLayers object, which keeps modules and pop-ups in
 * separate layers. Each layer's pop-up manager reports modal changes through events, and the
 * handlers here set the modal state on the layer that sent them. The layers exist only once
 * initialize() has made them.
 */
#include "framework/gui/PopUpMgrNx.hpp"
#include "framework/system/MobileCapabilities.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/library/ClassScope.hpp"
#include "services/veska/VeskaLayers.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/VeskaProfile.hpp"
#include "services/veska/achievements/VeskaAchievement.hpp"
#include "services/veska/achievements/VeskaGUIAchievementPopUp.hpp"

#include <algorithm>

namespace glisk {

// Methods here reach the layers through this accessor, so a call made too early ends in a clear
// error and not in a null dereference.
VeskaLayers& VeskaLoader::layers()
{
    if (!m_layers)
        throw Error("VeskaLoader has no layers: call initialize() first");
    return *m_layers;
}

// Modules cannot ask to be on top: false is passed in that place, where addVeskaPopUp() passes on
// the caller's choice.
void VeskaLoader::addVeskaModule(const Ref<PopUpContentNx>& popUp, double scale, bool modal)
{
    layers().add(layers().modules(), popUp, scale, false, modal);
}

void VeskaLoader::addVeskaPopUp(const Ref<PopUpContentNx>& popUp, double scale, bool onTop, bool modal)
{
    layers().add(layers().popUps(), popUp, scale, onTop, modal);
}

PopUpMgrNx& VeskaLoader::getPopUpMgr()
{
    return layers().popUps().popUps();
}

void VeskaLoader::listenToModalLayer(PopUpMgrNx& layer, void (VeskaLoader::*on)(const Event*),
                                     void (VeskaLoader::*off)(const Event*))
{
    layer.addEventListener(PopUpContentEvent::MODAL_ON, {this, on});
    layer.addEventListener(PopUpContentEvent::MODAL_OFF, {this, off});
}

// Outside mobile, the scale leaves 1 only when the stage is smaller than the game in both
// directions. The smaller ratio wins: an 800 by 600 game on a 400 by 500 stage has ratios 2 and
// 1.2, so the scale is 1.2. A 400 by 700 stage keeps 1.
void VeskaLoader::applyScaleToPopUp(int gameWidth, int gameHeight)
{
    const double width = getStage().stageWidth();
    const double height = getStage().stageHeight();
    double scale = 1;
    if (isMobileApp())
        scale = MobileCapabilities::scale();
    else if (width < gameWidth && height < gameHeight)
        scale = std::min(gameWidth / width, gameHeight / height);
    layers().setScale(scale);
}

void VeskaLoader::onModuleModalOn(const Event*)
{
    setModalModule(true);
}

void VeskaLoader::onModuleModalOff(const Event*)
{
    setModalModule(false);
}

void VeskaLoader::onPopupModalOn(const Event*)
{
    setModalPopUp(true);
}

void VeskaLoader::onPopupModalOff(const Event*)
{
    setModalPopUp(false);
}

void VeskaLoader::setModalPopUp(bool on)
{
    layers().popUps().setModal(on);
}

void VeskaLoader::setModalModule(bool on)
{
    layers().modules().setModal(on);
}

Ref<Bitmap> VeskaLoader::getModalBitmap()
{
    return layers().getModalBitmap();
}

Point VeskaLoader::getCenterGame()
{
    return layers().getCenterGame();
}

Point VeskaLoader::getPosAchievementPopUp()
{
    return layers().anchor(1, 1);
}

Point VeskaLoader::getPosWinNotif()
{
    return layers().anchor(0.5, 0);
}

void VeskaLoader::askFocus()
{
    layers().askFocus();
}

void VeskaLoader::addPopUpAchievement(const Ref<VeskaAchievement>& achievement)
{
    const auto toast = runtime().classes().create<VeskaGUIAchievementPopUp>(VeskaGUIAchievementPopUp::SKIN);
    // The achievement goes in before the pop-up joins the module layer, so the layer never
    // receives an unfilled one.
    toast->initialize(achievement);
    addVeskaModule(toast, layers().getScaleVeska());
}

} // namespace glisk
