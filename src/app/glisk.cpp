/*
 * Boots the game as a chain of events: configuration, data files and services, branding intro,
 * preloader, main object. The loading and creating steps run inside runStep, which turns an
 * exception into the end of the application. Config's stage is shared state: construct and init
 * look at it to decide which of them loads the configuration. The intro needs both a stage and
 * ready services, which may come in either order, so init and datasLoaded each check for the other
 * half.
 */
#include "app/glisk.hpp"

#include "framework/gui/AUIButtonSoundStateMgr.hpp"
#include "framework/lang/ExtendedLocale.hpp"
#include "framework/loader/VornLoader.hpp"
#include "framework/system/Config.hpp"
#include "framework/system/ConfigLoader.hpp"
#include "game/main/MainGlisk.hpp"
#include "game/main/Preload.hpp"
#include "game/score/GliskScore.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/io/Url.hpp"
#include "runtime/library/ClassScope.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/viral/FacebookMgrVeska.hpp"
#include "services/viral/ViralAnimStart.hpp"

namespace glisk {
namespace {

// A device kind without a case of its own gets the Android file.
std::string configFileName()
{
    switch (runtime().device().kind) {
    case DeviceKind::Ios:
        return "config_ios.xml";
    case DeviceKind::BlackBerry:
        return "config_blackberry.xml";
    case DeviceKind::Browser:
        return "config.xml";
    default:
        return "config_android.xml";
    }
}

std::string setting(std::string_view key)
{
    return Config::get(key).toString();
}

void failToStart(std::string_view reason)
{
    runtime().fail(fmt::format("The game cannot start: {}", reason));
}

/// An exception would end only its handler, and leave the player before an empty screen.
void runStep(std::string_view name, const std::function<void()>& step)
{
    Log::trace("glisk::{}", name);
    try {
        // Only what the step throws before it returns is caught. A listener that it registers runs
        // later, outside this try, and needs a runStep of its own.
        step();
    } catch (const std::exception& error) {
        failToStart(error.what());
    }
}

void loadStrings()
{
    ExtendedLocale::registerEmbedded("main");
    ExtendedLocale::createInstance()->loadFromCode({"main"});
}

// Reads two XML files from VornLoader and several settings from Config, so it has to run after
// loadDatas has loaded those files.
VeskaSettings servicesSettings()
{
    const ClassScope& classes = runtime().classes();
    return {.stage = Config::fields().stage,
            .scoreClass = [](int score) { return make<GliskScore>(score); },
            .introClips = {classes.create<ViralAnimStart>("net.tarvik.viral.ViralAnimStartDefault")},
            .gameWidth = MainGlisk::BASE_W,
            .gameHeight = MainGlisk::BASE_H,
            .metas = VornLoader::getXml("metas.xml"),
            .streamFormats = VornLoader::getXml("streamFormatVeska.xml"),
            .metricsId = setting("GATracker"),
            .felvaneApiId = setting("felvaneApiId"),
            .felvaneKey = setting("felvaneKey"),
            .metricsGameId = "glisk",
            .classCustomScreen = classes.find("net.tarvik.veska.VeskaCustomScreenDefaultInstance")};
}

} // namespace

void glisk::construct()
{
    ViralMainApp::construct();
    Log::trace("glisk::started");
    if (Config::fields().stage)
        loadConfig();
    // Registered in both cases, as init either begins the loading or shows an intro that was
    // waiting for the stage.
    addEventListener(Event::ADDED_TO_STAGE, {this, &glisk::init});
}

void glisk::init()
{
    Log::trace("glisk::init");
    // Without this, a second arrival on the stage would launch the branding again, since
    // m_servicesReady stays true.
    removeEventListener(Event::ADDED_TO_STAGE, {this, &glisk::init});
    if (!Config::fields().stage) {
        Config::fields().stage = stage();
        loadConfig();
    } else if (m_servicesReady) {
        // The services were ready before there was a stage, so datasLoaded left the intro to this
        // call.
        launchBranding();
    }
}

void glisk::loadConfig()
{
    runStep("loadConfig", [this] {
        const std::string file = configFileName();
        // On iOS this loads config/config_ios.xml under the name config_ios.xml, the name that
        // manualLoadConfig is given below.
        VornLoader::loadXML(file, "config/" + file);
        const auto loader = make<ConfigLoader>();
        // The loader goes on Config's stage because this object may not be on one yet.
        Config::fields().stage->addChild(loader);
        // Listening starts before the load, so that a completion announced during the call is not
        // missed.
        loader->addEventListener(ConfigLoaderEvent::MANUAL_LOAD_COMPLETE, {this, &glisk::onConfigLoaded});
        loader->manualLoadConfig({file});
    });
}

void glisk::onConfigLoaded(const Event& event)
{
    // The cast holds because loadConfig registers this handler on a ConfigLoader.
    auto& loader = static_cast<ConfigLoader&>(*event.target());
    loader.removeEventListener(event.type(), {this, &glisk::onConfigLoaded});
    // The launch parameter "xmlPath" may have sent it to another folder.
    if (loader.filesLeftOut().empty())
        loadDatas();
    else
        failToStart(fmt::format("its configuration file {} is missing or malformed",
                                url::forLog(loader.filesLeftOut().front())));
}

void glisk::loadDatas()
{
    runStep("loadDatas", [this] {
        VornLoader::loadXML("sound.xml", "config/sound.xml");
        // The device's own file is loaded under the fixed name config.xml, so on Android that name
        // stands for config/config_android.xml.
        VornLoader::loadXML("config.xml", "config/" + configFileName());
        loadStrings();
        VornLoader::loadXML("streamFormatVeska.xml", "config/streamFormatVeska.xml");
        VornLoader::loadXML("metas.xml", "config/metas.xml");
        // Has to come last, as servicesSettings reads the two XML files loaded just above.
        startServices();
    });
}

void glisk::startServices()
{
    VeskaLoader& veska = VeskaLoader::getInstance();
    // The listeners are in place before initialize, so an event sent during that call still
    // arrives.
    veska.addEventListener(VeskaLoaderEvent::BRANDING_INTRO_END, {this, &glisk::launch});
    veska.addEventListener(VeskaLoaderEvent::READY, {this, &glisk::datasLoaded});
    veska.addEventListener(VeskaLoaderEvent::SOUND_GAME_CHANGE, {this, &glisk::onChangeSound});
    if (veska.isMobileApp())
        FacebookMgrVeska::getInstance().initialize(nullptr, setting("FBAPIId"), false, {},
                                                   setting("FB_PERMS"));
    veska.initialize(servicesSettings());
}

void glisk::datasLoaded()
{
    Log::trace("glisk::datasLoaded");
    VeskaLoader::getInstance().removeEventListener(VeskaLoaderEvent::READY, {this, &glisk::datasLoaded});
    // Set before the stage is checked: if there is none yet, init finds this flag and launches the
    // intro.
    m_servicesReady = true;
    MainGlisk::expectScreens(*this);
    gameReadyToLaunch();
    if (stage())
        launchBranding();
}

void glisk::launch()
{
    Log::trace("glisk::launch");
    VeskaLoader::getInstance().removeEventListener(VeskaLoaderEvent::BRANDING_INTRO_END,
                                                   {this, &glisk::launch});
    // With no event given, onLoadComplete has no listener to remove and goes straight on to start.
    onLoadComplete();
}

void glisk::onLoadComplete(const VornLoaderEvent* event)
{
    Log::trace("glisk::onLoadComplete");
    if (event)
        event->target()->removeEventListener(VornLoaderEvent::COMPLETE, {this, &glisk::onLoadComplete});
    start();
}

void glisk::start()
{
    runStep("start", [this] {
        AUIButtonSoundStateMgr::setCurrentClass<AUIButtonSoundStateMgr>();
        const auto preload = runtime().classes().create<Preload>("SWFPreload");
        // The callback and the listener are set before addChild, because adding the preloader can
        // already put it on the stage.
        preload->readyCallback = guarded(this, &glisk::onPreloadReady);
        preload->addEventListener(Event::ADDED_TO_STAGE, {this, &glisk::onShellReady});
        addChild(preload);
    });
}

void glisk::onShellReady()
{
    Log::trace("glisk::onShellReady");
    // Replaces the stage that a host may have set with the one this object is really on.
    Config::fields().stage = stage();
}

void glisk::onPreloadReady(Sprite& mainContent)
{
    runStep("onPreloadReady", [&mainContent] {
        const auto main = runtime().classes().create<AMain>("com.vorn.rizudazez.main.MainGliskInstance");
        // The main object joins the display list before startGame, so it already has a parent when
        // it starts.
        mainContent.addChild(main);
        main->startGame();
    });
}

void glisk::onChangeSound(const VeskaLoaderEvent& event)
{
    // The change is dropped while there is no MainGlisk to pass it to.
    if (const auto main = as<MainGlisk>(AMain::getInstance()))
        main->switchSound(event.datas().toBool());
}

} // namespace glisk
