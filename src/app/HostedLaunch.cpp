#include "app/HostedLaunch.hpp"

#include "app/glisk.hpp"
#include "app/glisk_app.hpp"
#include "framework/loader/ViralGUILoader.hpp"
#include "framework/loader/VornLoader.hpp"
#include "framework/text/ExtendedTextField.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/events/InputEvents.hpp"
#include "runtime/library/ClassScope.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/achievements/GameService.hpp"

namespace glisk {

void HostedLaunch::start()
{
    GameService::getInstance();
    MobileLaunch::queueOf(glisk_app::medalPictures())->load();
    VeskaLoader::getInstance().addEventListener(VeskaLoaderEvent::START_FAILED,
                                                {this, &HostedLaunch::showError});
    m_screen = ViralGUILoader::show([this] { return makeGame(); });
}

Ref<EventDispatcher> HostedLaunch::makeGame()
{
    m_game = make<glisk>();
    m_game->addEventListener(ViralGUILoader::START_GAME, {this, &HostedLaunch::showGame});
    return m_game;
}

void HostedLaunch::showGame()
{
    m_screen = nullptr;
    // The services have put their layers on the stage already.
    runtime().stage().addChildAt(m_game, 0);
}

void HostedLaunch::showError(const VeskaLoaderEvent& event)
{
    m_error = runtime().classes().create<Sprite>("net.tarvik.viral.StartError");
    m_screen->loadingBar->setVisible(false);
    m_screen->addChild(m_error);
    ExtendedTextField::setTextToSprite(*m_error->get<Sprite>("txtMessage"), event.datas());
    m_error->get("btnRetry")->addEventListener(MouseEvent::CLICK, {this, &HostedLaunch::retry});
    m_error->get("btnQuit")->addEventListener(MouseEvent::CLICK, {this, [] { runtime().exit(); }});
}

void HostedLaunch::retry()
{
    std::exchange(m_error, nullptr)->removeFromParent();
    m_screen->loadingBar->setVisible(true);
    VeskaLoader::getInstance().retryStart();
}

} // namespace glisk
