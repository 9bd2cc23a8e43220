/*
 * Starts the browser edition in stages, driven by events. start() shows a plain backdrop and a
 * hidden loading screen, which is revealed when its art is ready or the wait has lasted too long.
 * The loading screen calls makeGame() for the boot object, whose START_GAME event brings it onto
 * the stage; a failed start puts an error panel on the loading screen instead, from which the
 * player can retry.
 */
#include "app/HostedLaunch.hpp"

#include "app/glisk.hpp"
#include "app/glisk_app.hpp"
#include "framework/loader/ViralGUILoader.hpp"
#include "framework/loader/VornLoader.hpp"
#include "framework/text/ExtendedTextField.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/events/InputEvents.hpp"
#include "runtime/graphics/Forecast.hpp"
#include "runtime/library/ClassScope.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/achievements/GameService.hpp"

namespace glisk {

namespace {

/// Where the screen's art is made no faster, or not drawn at all (the test driver), it shows after this many
/// frames whatever is missing.
constexpr int LONGEST_HIDDEN = 12;

} // namespace

void HostedLaunch::start()
{
    // Called only for its effect, as the result is not used.
    GameService::getInstance();
    MobileLaunch::queueOf(glisk_app::medalPictures())->load();
    VeskaLoader::getInstance().addEventListener(VeskaLoaderEvent::START_FAILED,
                                                {this, &HostedLaunch::showError});
    m_backdrop = runtime().classes().create<DisplayObject>("LaunchBackground");
    runtime().stage().addChild(m_backdrop);
    m_screen = ViralGUILoader::show([this] { return makeGame(); });
    m_screen->setVisible(false);
    runtime().state<Forecast>().expect({{ViralGUILoader::SYMBOL}}, *m_screen);
    m_screen->addEventListener(Event::ENTER_FRAME, {this, &HostedLaunch::revealWhenDrawn});
}

void HostedLaunch::revealWhenDrawn()
{
    // The count goes up only while the art is not ready, so the twelfth such frame reveals the
    // screen.
    if (runtime().state<Forecast>().isReady() || ++m_framesHidden >= LONGEST_HIDDEN)
        reveal();
}

void HostedLaunch::reveal()
{
    // showGame() and showError() call this too, whether or not the screen has been revealed, so a
    // second call must do nothing: the backdrop is already gone by then.
    if (!m_screen || m_screen->visible())
        return;
    m_screen->removeEventListener(Event::ENTER_FRAME, {this, &HostedLaunch::revealWhenDrawn});
    m_screen->setVisible(true);
    std::exchange(m_backdrop, nullptr)->removeFromParent();
}

Ref<EventDispatcher> HostedLaunch::makeGame()
{
    m_game = make<glisk>();
    m_game->addEventListener(ViralGUILoader::START_GAME, {this, &HostedLaunch::showGame});
    return m_game;
}

void HostedLaunch::showGame()
{
    // Must come before m_screen is cleared. If the game starts early, this still takes the
    // backdrop and the frame listener away.
    reveal();
    m_screen = nullptr;
    // The services have put their layers on the stage already.
    runtime().stage().addChildAt(m_game, 0);
}

void HostedLaunch::showError(const VeskaLoaderEvent& event)
{
    // The panel is a child of the loading screen and would stay unseen while that is hidden.
    reveal();
    m_error = runtime().classes().create<Sprite>("net.tarvik.viral.StartError");
    m_screen->loadingBar->setVisible(false);
    m_screen->addChild(m_error);
    ExtendedTextField::setTextToSprite(*m_error->get<Sprite>("txtMessage"), event.datas());
    m_error->get("btnRetry")->addEventListener(MouseEvent::CLICK, {this, &HostedLaunch::retry});
    m_error->get("btnQuit")->addEventListener(MouseEvent::CLICK, {this, [] { runtime().exit(); }});
}

void HostedLaunch::retry()
{
    // The panel is dropped, but the START_FAILED listener stays, so another failure builds a new
    // panel with its own message.
    std::exchange(m_error, nullptr)->removeFromParent();
    m_screen->loadingBar->setVisible(true);
    VeskaLoader::getInstance().retryStart();
}

} // namespace glisk
