/*
 * Runs the game's top level: init() settles sound and quality, startGame() opens the start menu,
 * and the goto methods swap screens. Each of them picks a screen and a stage quality and ends in
 * show(), which drops the previous screen, adds the new one and initializes it. Requests come from
 * the screens themselves or from VeskaLoader events on the GUIDispatcher bus.
 */
#include "game/main/MainGlisk.hpp"

#include "framework/gui/AUIButtonSoundStateMgr.hpp"
#include "framework/gui/GUIDispatcher.hpp"
#include "framework/tools/SoundManager.hpp"
#include "framework/utils/UtilsDevice.hpp"
#include "game/Gmgr.hpp"
#include "game/menus/HighScores.hpp"
#include "game/menus/Start.hpp"
#include "game/score/ScoreProxy.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/graphics/Forecast.hpp"
#include "runtime/library/ClassScope.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/mobile/VeskaAdMgr.hpp"
#include "services/veska/slotmachine/SlotMachineForecast.hpp"
#include "services/veska/slotmachine/SlotMachineModule.hpp"

namespace glisk {

int MainGlisk::FULL_W()
{
    return runtime().stage().stageWidth();
}

int MainGlisk::FULL_H()
{
    return runtime().stage().stageHeight();
}

Ref<MainGlisk> MainGlisk::getInstance()
{
    // A current main clip of another class counts as none here.
    const auto current = as<MainGlisk>(AMain::getInstance());
    return current ? current : make<MainGlisk>();
}

void MainGlisk::expectScreens(DisplayObject& place)
{
    SlotMachineForecast& machine = runtime().state<SlotMachineForecast>();
    std::vector<Forecast::Symbol> screens{
        {"PreloadBackground"}, {"com.vorn.rizudazez.menus.StartMobile"}, {"com.vorn.rizudazez.game._Gmgr"}};
    // It opens over the start of the first run.
    if (machine.isWanted())
        screens.push_back({SlotMachineModule::SYMBOL});
    screens.insert(screens.end(), {{"com.vorn.rizudazez.lvld.idRampe1"},
                                   {"com.vorn.rizudazez.lvld.idRampe2"},
                                   {"com.vorn.rizudazez.lvld.idRampe3"},
                                   {"com.vorn.rizudazez.lvld._Figures", Gmgr::OVERLAY_SCALE},
                                   {"com.vorn.rizudazez.menus._Help"}});
    runtime().state<Forecast>().expect(screens, place);
    // A change in the machine runs this function again, so the list is rebuilt with or without the
    // slot machine and the callback is set anew.
    machine.onChange(guarded(&place, [&place] { expectScreens(place); }));
}

void MainGlisk::init(const Event* event)
{
    Main::init(event);
    make<ScoreProxy>();
    listenForNavigation();
    AUIButtonSoundStateMgr::setCurrentClass<AUIButtonSoundStateMgr>();

    VeskaLoader& veska = VeskaLoader::getInstance();
    switchSound(veska.getInitSoundOn());
    // On a phone the menus run at High and the game at Medium; elsewhere both keep the quality
    // that the stage has now.
    const bool onPhone = veska.isMobileApp() || veska.isMobileWeb();
    m_qualityInMenu = onPhone ? StageQuality::High : stage()->quality();
    m_qualityInGame = onPhone ? StageQuality::Medium : stage()->quality();
}

// A high-score request from the bus opens scores and medals together, while the start menu's own
// button asks for scores alone.
void MainGlisk::listenForNavigation()
{
    GUIDispatcher& bus = GUIDispatcher::getInstance();
    bus.addEventListener(VeskaLoaderEvent::MAIN_MENU, {this, &MainGlisk::backToMainMenu});
    bus.addEventListener(VeskaLoaderEvent::HIGH_SCORE,
                         {this, [this] { goToHigh(HighScores::TARGET_SCORE_AND_MEDALS); }});
    bus.addEventListener(VeskaLoaderEvent::ACHIEVEMENT_PANEL,
                         {this, [this] { goToHigh(HighScores::TARGET_MEDALS); }});
}

void MainGlisk::startGame()
{
    VeskaLoader& veska = VeskaLoader::getInstance();
    // The menu comes first: a pop-up freezes what is behind it.
    gotoStart();
    veska.askNotifications();
    VeskaAdMgr& ads = VeskaAdMgr::getInstance();
    ads.onGameStart();
    ads.displayAddOnStart(veska.savGameWidth(), veska.savGameHeight());
}

void MainGlisk::backToMainMenu(const Event*)
{
    gotoStart();
}

void MainGlisk::gotoStart()
{
    show(Start::build(), m_qualityInMenu);
}

void MainGlisk::goToHigh(std::string_view target)
{
    // Set before show(), because the high-score screen reads it in the initialize() that show()
    // calls.
    veskaTarget = target;
    show("com.vorn.rizudazez.menus._HighScores");
}

void MainGlisk::goToHelp()
{
    show("com.vorn.rizudazez.menus._Help");
}

void MainGlisk::gotoGame()
{
    show(runtime().classes().create<UIContener>("com.vorn.rizudazez.game._Gmgr"), m_qualityInGame);
}

void MainGlisk::gotoCredits()
{
    // Desktop is tested first and takes plain Credits; iOS gets Credits_iOs and the rest
    // Credits_normal.
    const std::string variant = UtilsDevice::isDestktop() ? "" : UtilsDevice::isiOS() ? "_iOs" : "_normal";
    show("com.vorn.rizudazez.menus.Credits" + variant);
}

void MainGlisk::show(std::string_view className)
{
    show(runtime().classes().create<UIContener>(className), m_qualityInMenu);
}

// Nothing may follow initialize(): a screen can be replaced from inside it.
void MainGlisk::show(const Ref<UIContener>& screen, StageQuality quality)
{
    runtime().stage().setQuality(quality);
    // m_screen already holds the new screen when the old one is removed, and the local reference
    // keeps the old one alive through removeChild(). The first call finds nothing to remove.
    if (const auto previous = std::exchange(m_screen, screen))
        removeChild(*previous);
    addChild(screen);
    screen->initialize();
}

void MainGlisk::switchSound(bool enabled)
{
    soundEnabled = enabled;
    // With no SoundManager, only the flag changes.
    if (const auto sounds = SoundManager::getInstance())
        sounds->setVolumeGen(enabled ? 100 : 0);
}

} // namespace glisk
