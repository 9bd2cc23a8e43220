#include "app/MobileLaunch.hpp"

#include "framework/loader/VornLoader.hpp"
#include "framework/system/Config.hpp"
#include "framework/system/MobileCapabilities.hpp"
#include "framework/tools/DebugPanel.hpp"
#include "framework/utils/UtilsDevice.hpp"
#include "framework/utils/UtilsSystem.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Numbers.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/events/InputEvents.hpp"
#include "runtime/graphics/BitmapData.hpp"
#include "runtime/library/ClassScope.hpp"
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
    m_embedAssets = getEmbedAssets();
    loadEmbedAssets();
}

void MobileLaunch::loadEmbedAssets()
{
    const auto queue = make<VornLoader>();
    queue->addEventListener(VornLoaderEvent::COMPLETE, {this, &MobileLaunch::onEmbedAssets});
    queue->addEventListener(VornLoaderEvent::ERROR, {this, &MobileLaunch::onEmbedAssetFailed});
    for (const auto& [id, assetPath] : m_embedAssets)
        queue->addEmbedSWF(id, assetPath);
    queue->load();
}

// A failure stops its queue for good, so another one takes the pictures that follow.
void MobileLaunch::onEmbedAssetFailed(const VornLoaderEvent& event)
{
    Log::warning("MobileLaunch: launching without the picture {}", event.description);
    const auto failed = std::ranges::find(m_embedAssets, event.description, &EmbedAsset::id);
    m_embedAssets.erase(m_embedAssets.begin(), failed == m_embedAssets.end() ? failed : failed + 1);
    loadEmbedAssets();
}

void MobileLaunch::onEmbedAssets()
{
    log("MobileLaunch::onEmbedAssets");
    m_embedAssets.clear();
    launch();
}

void MobileLaunch::launch(const Event*)
{
    log("MobileLaunch::launch");
    container = make<Sprite>();
    container->setName("container");
    stage()->addChild(container);
    if (isScalable())
        scaleGame();
    if (UtilsSystem::isDebugVersion())
        stage()->addChild(runtime().classes().create<DebugPanel>(DebugPanel::SYMBOL));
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
    Log::trace("MobileLaunch::HandleKey:{}", event.keyCode);
    if (event.keyCode == KeyboardEvent::HOME || event.keyCode == KeyboardEvent::BACK)
        exit(event);
}

void MobileLaunch::exit(const Event& event)
{
    Log::trace("MobileLaunch::exit:{}", event.type());
    runtime().exit();
}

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
    const auto addBar = [&stage](int x, int y, int width, int height) {
        if (width <= 0 || height <= 0)
            return;
        const auto bar = make<Bitmap>(make<BitmapData>(width, height, false, 0xFF000000));
        bar->setPosition({static_cast<double>(x), static_cast<double>(y)});
        stage.addChild(bar);
    };
    const int barWidth = std::abs(screenWidth - appWidth) / 2;
    addBar(0, 0, barWidth, screenHeight);
    addBar(screenWidth - barWidth, 0, barWidth, screenHeight);
    const int barHeight = std::abs(screenHeight - appHeight) / 2;
    addBar(0, 0, screenWidth, barHeight);
    addBar(0, screenHeight - barHeight, screenWidth, barHeight);
}

} // namespace glisk
