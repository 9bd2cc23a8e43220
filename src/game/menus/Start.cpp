/*
 * Runs the start menu: initialize() prepares the drawing, and listen() ties the buttons to
 * handlers, several of which open another screen through MainGlisk. Play takes a detour, since it
 * first asks VeskaLoader about energy and the run begins only on its answer. The sound flag lives
 * in MainGlisk, and the speaker is redrawn from it. All listeners go into one list, which
 * destroy() clears.
 */
#include "game/menus/Start.hpp"

#include "framework/utils/UtilsDevice.hpp"
#include "game/main/MainGlisk.hpp"
#include "game/menus/HighScores.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/library/ClassScope.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/logo/LogoMarket.hpp"

namespace glisk {
namespace {

struct StoreLogo
{
    std::string_view name;
    std::string_view trackedAs;
};

// Each row pairs a child of the drawing with the label tracked for it. listen() dereferences every
// child named here, so a new row needs its clip in the drawing.
constexpr StoreLogo STORE_LOGOS[] = {{"btnAppStore", "AppStore"},
                                     {"btnAndroidMarket", "AndroidMarket"},
                                     {"btnWinphoneMarket", "Winphone"},
                                     {"btnBBStore", "BBStore"}};

VeskaLoader& veska()
{
    return VeskaLoader::getInstance();
}

void setButtonLook(UIStateContener& holder, std::string_view look)
{
    if (const auto button = holder.view<UIButton>())
        button->setState(look);
}

} // namespace

Ref<Start> Start::build()
{
    return runtime().classes().create<Start>("com.vorn.rizudazez.menus.StartMobile");
}

void Start::initialize(const Value&)
{
    if (UtilsDevice::isiOS())
        mcSpeaker->setVisible(false);
    // The captions ignore the pointer, so that it reaches the buttons.
    for (const char* caption : {"txtPlay", "txtHelp", "txtCred", "txtHigh"})
        get<Sprite>(caption)->setPointerInput(false);
    mcSpeaker->setHitArea(mcSpeaker->get("mcHit"));
    showSoundSwitch();
    listen();
}

void Start::destroy(const Event* event)
{
    // The list also holds two listeners on the shared VeskaLoader, which does not belong to this
    // screen.
    m_listeners.clear();
    UIContener::destroy(event);
}

void Start::listen()
{
    m_listeners.add(*btnPlay, MouseEvent::CLICK, {this, &Start::onPlay});
    m_listeners.add(*btnHelp, MouseEvent::CLICK, {this, &Start::onHelp});
    m_listeners.add(*btnHigh, MouseEvent::CLICK, {this, &Start::onHigh});
    m_listeners.add(*btnMedals, MouseEvent::CLICK, {this, &Start::onMedals});
    m_listeners.add(*btnCredits, MouseEvent::CLICK, {this, &Start::onCredits});
    m_listeners.add(*mcSpeaker, MouseEvent::CLICK, {this, &Start::onSpeaker});
    for (const EventType type : {MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT, MouseEvent::MOUSE_DOWN})
        m_listeners.add(*mcSpeaker, type, {this, &Start::showSpeakerTouch});
    for (const StoreLogo& logo : STORE_LOGOS)
        m_listeners.add(*get(logo.name), MouseEvent::CLICK, {this, &Start::onStoreLogo});
    m_listeners.add(veska(), VeskaLoaderEvent::HAS_ENOUGH_ENERGY, {this, &Start::onEnoughEnergy});
    m_listeners.add(veska(), VeskaLoaderEvent::SOUND_GAME_CHANGE, {this, &Start::showSoundSwitch});
}

void Start::onPlay()
{
    // No run starts here: without a HAS_ENOUGH_ENERGY event the menu just stays.
    veska().askHasEnoughEnergy(Value::map({{"games_played", 1}}));
}

void Start::onEnoughEnergy()
{
    veska().trackPage("Game");
    veska().gameStarted();
    MainGlisk::getInstance()->gotoGame();
}

void Start::onHelp()
{
    veska().trackPage("Help");
    MainGlisk::getInstance()->goToHelp();
}

void Start::onHigh()
{
    MainGlisk::getInstance()->goToHigh(HighScores::TARGET_SCORE);
}

void Start::onMedals()
{
    MainGlisk::getInstance()->goToHigh(HighScores::TARGET_MEDALS);
}

void Start::onCredits()
{
    veska().trackPage("Credits");
    MainGlisk::getInstance()->gotoCredits();
}

void Start::onSpeaker(const Event& event)
{
    const auto main = MainGlisk::getInstance();
    main->switchSound(!main->soundEnabled);
    showSoundSwitch();
    // showSoundSwitch() has just reset the look to "up". A click is neither a press nor a
    // roll-out, so this puts back "over".
    showSpeakerTouch(event);
    if (veska().isFBApp())
        veska().setSoundGameToBanner(main->soundEnabled);
    else
        veska().savSoundOn(main->soundEnabled);
}

void Start::showSoundSwitch()
{
    mcSpeaker->setState(MainGlisk::getInstance()->soundEnabled ? "soundOn" : "soundOff");
    // Comes after setState(), as the look is set on the button that the speaker then shows.
    setButtonLook(*mcSpeaker, "up");
}

// The speaker's hit area keeps the pointer from the buttons that are its looks.
void Start::showSpeakerTouch(const Event& event)
{
    const bool pressed = event.type() == MouseEvent::MOUSE_DOWN;
    const bool left = event.type() == MouseEvent::ROLL_OUT;
    setButtonLook(*mcSpeaker, pressed ? "down" : left ? "up" : "over");
}

void Start::onStoreLogo(const Event& event)
{
    for (const auto& [name, trackedAs] : STORE_LOGOS) {
        // One handler serves all the logos: currentTarget() is the clip that was listened to,
        // whichever part of it was under the pointer.
        if (const auto logo = get<LogoMarket>(name); logo.get() == event.currentTarget()) {
            veska().trackEvent("Url", "click", trackedAs);
            logo->onClick();
        }
    }
}

} // namespace glisk
