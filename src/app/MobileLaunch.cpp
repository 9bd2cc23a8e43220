/*
 * Brings up an installed application step by step. Being added to the stage leads to initialize(),
 * which records the screen and the system, subscribes to the lifecycle and starts the queue of
 * embedded pictures; the queue's COMPLETE event leads to launch(), which builds the container and
 * asks the subclass for its game. Subclasses shape this through the virtual methods. After that
 * the handlers pass activation on to the services and end the application on certain keys.
 */
#include "app/MobileLaunch.hpp"

#include "framework/loader/VornLoader.hpp"
#include "framework/system/Config.hpp"
#include "framework/system/MobileCapabilities.hpp"
#include "framework/tools/DebugPanel.hpp"
#include "framework/utils/BorderBars.hpp"
#include "framework/utils/UtilsDevice.hpp"
#include "framework/utils/UtilsSystem.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Numbers.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/events/InputEvents.hpp"
#include "runtime/input/Input.hpp"
#include "runtime/library/ClassScope.hpp"
#include "runtime/text/TextField.hpp"
#include "services/veska/VeskaLoader.hpp"

#include <algorithm>

namespace glisk {

void MobileLaunch::log(std::string_view text) const
{
    Log::trace("{}", text);
}

void MobileLaunch::added(const Event*)
{
    initialize();
}

void MobileLaunch::initialize()
{
    log("MobileLaunch::initialize");
    Config::set("AppMobile", true);
    const Point screen = getScreenResolution();
    MobileCapabilities::setResolution(toInt(screen.x), toInt(screen.y));
    MobileCapabilities::setOS(UtilsDevice::isiOS() ? "iOs" : UtilsDevice::isAndroid() ? "Android" : "RIM");
    initHandlers();

    const auto queue = queueOf(getEmbedAssets());
    // Subscribed before load(), so that the event cannot come before there is a listener. The game
    // waits for this event, as launch() is called from its handler.
    queue->addEventListener(VornLoaderEvent::COMPLETE, {this, &MobileLaunch::onEmbedAssets});
    queue->load();
}

// Static, because the browser's start also uses it, without an object of this class.
Ref<VornLoader> MobileLaunch::queueOf(const std::vector<EmbedAsset>& assets)
{
    auto queue = make<VornLoader>();
    queue->skipFailedFiles();
    for (const auto& [id, assetPath] : assets)
        queue->addEmbedSWF(id, assetPath);
    return queue;
}

void MobileLaunch::onEmbedAssets()
{
    log("MobileLaunch::onEmbedAssets");
    launch();
}

void MobileLaunch::launch(const Event*)
{
    log("MobileLaunch::launch");
    container = make<Sprite>();
    container->setName("container");
    // The container is a child of the stage, not of this object, so the scale and position set on
    // it leave this object and the debug panel as they are.
    stage()->addChild(container);
    if (isScalable())
        scaleGame();
    if (UtilsSystem::isDebugVersion())
        stage()->addChild(runtime().classes().create<DebugPanel>(DebugPanel::SYMBOL));
    // The base class gives no game, and the container then stays empty.
    if (const auto game = getGame())
        container->addChild(game);
}

void MobileLaunch::initHandlers()
{
    EventDispatcher& application = runtime().application();
    application.addEventListener(Event::ACTIVATE, {this, &MobileLaunch::handleActivate});
    application.addEventListener(Event::DEACTIVATE, {this, &MobileLaunch::handleDeactivate});
    application.addEventListener(KeyboardEvent::KEY_DOWN, {this, &MobileLaunch::handleKeys});
}

void MobileLaunch::handleActivate()
{
    log("MobileLaunch::HandleActivate");
    runtime().setKeepAwake(true);
    VeskaLoader::getInstance().onReactivate();
}

void MobileLaunch::handleDeactivate()
{
    log("MobileLaunch::HandleDeactivate");
    VeskaLoader::getInstance().onDeactivate();
}

void MobileLaunch::handleKeys(const KeyboardEvent& event)
{
    // What is typed into a field may be a secret.
    if (!as<TextField>(runtime().input().focus()))
        Log::trace("MobileLaunch::HandleKey:{}", event.keyCode);
    // Outside the check for a text field, so these two keys end the application even while the
    // player is typing.
    if (event.keyCode == KeyboardEvent::HOME || event.keyCode == KeyboardEvent::BACK)
        exit(event);
}

void MobileLaunch::exit(const Event& event)
{
    Log::trace("MobileLaunch::exit:{}", event.type());
    runtime().exit();
}

// Takes the smaller of the two ratios, so that the whole game fits. A base of 800 x 500 on a
// screen of 1280 x 720 gives min(1.44, 1.6) = 1.44; the game is then 1152 wide, and doCenter()
// moves it 64 to the right. A subclass that is scalable must override both base sizes, as their
// default of 0 would be the divisor here.
void MobileLaunch::scaleGame(const Event*)
{
    const Point screen = getScreenResolution();
    const double scale = std::min(screen.y / getBaseHeight(), screen.x / getBaseWidth());
    MobileCapabilities::setScale(scale);
    container->setScale(scale);
    doCenter(scale * getBaseWidth(), scale * getBaseHeight(), screen.x, screen.y);
}

void MobileLaunch::doCenter(double appWidth, double appHeight, double screenWidth, double screenHeight)
{
    Log::trace("MobileLaunch::doCenter:appWidth( {} ), screenWidth( {} )", appWidth, screenWidth);
    Log::trace("MobileLaunch::doCenter:appHeight( {} ), screenHeight( {} )", appHeight, screenHeight);
    // Half of the space left over is added to the place the container already has, so the game is
    // centred only if the container was at 0, 0 before.
    container->setPosition(
        {container->x() + (screenWidth - appWidth) / 2, container->y() + (screenHeight - appHeight) / 2});
}

Point MobileLaunch::getScreenResolution() const
{
    const Stage& screen = runtime().stage();
    Log::trace("MobileLaunch::getScreenResolution:{}:{}", screen.stageWidth(), screen.stageHeight());
    return {static_cast<double>(screen.stageWidth()), static_cast<double>(screen.stageHeight())};
}

void MobileLaunch::fillBorder(Sprite& stage, int appWidth, int appHeight, int screenWidth, int screenHeight)
{
    // Each bar gets half of the difference, in whole pixels: 1280 against 1152 gives 64, and a
    // difference of 5 gives 2.
    addBorderBars(stage, screenWidth, screenHeight, std::abs(screenWidth - appWidth) / 2,
                  std::abs(screenHeight - appHeight) / 2);
}

} // namespace glisk
