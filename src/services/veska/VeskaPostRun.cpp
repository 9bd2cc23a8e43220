/*
 * Chains the screens on the way to the main menu through their DESTROY events: closing one opens
 * the next or runs closingStep(). The ways in for scores and medals store m_displayMode, which
 * showBoard() reads to choose what follows the board and closingStep() reads to choose the ending.
 * On the desktop, getScores() and closingStep() go straight to the menu.
 */
#include "services/veska/VeskaPostRun.hpp"

#include "framework/gui/GUIDispatcher.hpp"
#include "framework/lang/ExtendedLocale.hpp"
#include "framework/utils/UtilsDevice.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/library/ClassScope.hpp"
#include "services/veska/VeskaConnectFlow.hpp"
#include "services/veska/VeskaLayers.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/achievements/MetasMgr.hpp"
#include "services/veska/achievements/VeskaGUIAchievementsPanel.hpp"
#include "services/veska/events/VeskaScoresEvent.hpp"
#include "services/veska/mobile/VeskaAdMgr.hpp"
#include "services/veska/pelmo/VeskaScoresPelmoDefault.hpp"
#include "services/veska/pelmo/VeskaScoresPelmoDefaultInterS.hpp"
#include "services/veska/rating/RatingMgr.hpp"

namespace glisk {
namespace {

constexpr std::string_view BOARD_CLASS = "net.tarvik.veska.pelmo.VeskaScoresPelmoDefaultInstance";
constexpr std::string_view CUSTOM_SCREEN_CLASS = "net.tarvik.veska.VeskaCustomScreenDefaultInstance";

VeskaLoader& veska()
{
    return VeskaLoader::getInstance();
}

// Also handed to the rating prompt and the advertisement as their last step, so the ways out share
// one event.
void backToMenu()
{
    GUIDispatcher::getInstance().dispatchEvent(VeskaLoaderEvent(VeskaLoaderEvent::MAIN_MENU));
}

} // namespace

void VeskaPostRun::getScores()
{
    m_displayMode = MODE_DISPLAY_SCORE;
    if (UtilsDevice::isDestktop()) {
        backToMenu();
        return;
    }
    // The mode is already set, because showBoard() reads it. If the player does not connect,
    // getAchievements() replaces it with the medals' mode, and the closing step then leads to the
    // advertisement.
    veska().connectFlow().ensureConnection(guarded(this, &VeskaPostRun::showBoard),
                                           guarded(this, &VeskaPostRun::getAchievements),
                                           ExtendedLocale::loadString("IDS_FB_CONNECT_VIEW_HIGHSCORES").text);
}

void VeskaPostRun::getAchievements()
{
    m_displayMode = MODE_DISPLAY_BADGES;
    showMedals();
}

void VeskaPostRun::getScoresAndAchievements()
{
    m_displayMode = MODE_DISPLAY_SCORE_AND_BADGES;
    // No connection is asked for here. Without Facebook the medals come alone, but the mode stays
    // that of both screens, which closingStep() treats like the medals' mode.
    if (veska().isFacebookEnabled())
        showBoard();
    else
        showMedals();
}

void VeskaPostRun::showBoard()
{
    // Registered before the board is created, so that an INIT_FINISH sent during its creation is
    // heard too.
    GUIDispatcher::getInstance().addEventListener(VeskaScoresEvent::INIT_FINISH,
                                                  {this, &VeskaPostRun::affScores});
    const auto next = m_displayMode == MODE_DISPLAY_SCORE_AND_BADGES ? &VeskaPostRun::showMedals
                                                                     : &VeskaPostRun::closingStep;
    show(runtime().classes().create<PopUpContentNx>(BOARD_CLASS), veska().layers().getScaleVeska(),
         {this, next});
}

void VeskaPostRun::affScores()
{
    // The listener serves once for each opening, so a later INIT_FINISH does not request the page
    // again.
    GUIDispatcher::getInstance().removeEventListener(VeskaScoresEvent::INIT_FINISH,
                                                     {this, &VeskaPostRun::affScores});
    // With no board, or no view to be had from it, nothing is requested.
    const auto board = VeskaScoresPelmoDefault::getInstance();
    if (const auto view = board ? board->view<VeskaScoresPelmoDefaultInterS>() : nullptr)
        view->getScores(VeskaScoresPelmoDefaultInterS::REQ_PAGE_ME);
}

void VeskaPostRun::showMedals()
{
    const auto medals =
        runtime().classes().create<VeskaGUIAchievementsPanel>(VeskaGUIAchievementsPanel::SKIN);
    medals->initialize(veska().metasMgr->getListAchievements());
    show(medals, veska().layers().getScaleVeska(), {this, &VeskaPostRun::closingStep});
}

void VeskaPostRun::showCustomScreen()
{
    // A class given in the settings takes precedence over the default. The mode is not touched
    // here, so closingStep() follows the one set last, or the board alone if none was.
    const Class* given = veska().settings().classCustomScreen;
    const Class& screen = given ? *given : runtime().classes().get(CUSTOM_SCREEN_CLASS);
    show(screen.create<PopUpContentNx>(), 1, {this, &VeskaPostRun::closingStep});
}

void VeskaPostRun::show(const Ref<PopUpContentNx>& screen, double scale, const Listener& next)
{
    // Attached before the screen is added, so that even one destroyed at once moves the chain on.
    screen->addEventListener(UIContentEvent::DESTROY, next);
    veska().addVeskaModule(screen, scale);
}

void VeskaPostRun::closingStep()
{
    if (UtilsDevice::isDestktop()) {
        backToMenu();
        return;
    }
    // A true answer leaves backToMenu to the prompt; going on from here would send the menu event
    // a second time.
    if (RatingMgr::getInstance().showRatingPopup(backToMenu))
        return;
    if (m_displayMode == MODE_DISPLAY_SCORE)
        backToMenu();
    else
        VeskaAdMgr::getInstance().displayAd(backToMenu);
}

} // namespace glisk
