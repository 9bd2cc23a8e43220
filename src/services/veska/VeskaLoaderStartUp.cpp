/*
 * Takes the loader from its settings to a game that can be played. initialize() builds the
 * strings, layers, saved data, branding and achievements in an order where later steps use earlier
 * ones. Two paths then report back separately: ready metas lead to onReady() and the READY event,
 * and the branding leads to onLaunchGame() and BRANDING_INTRO_END. Later, pauses and returns of
 * the application are passed on as pairs of events.
 */
#include "framework/gui/PopUpMgrNx.hpp"
#include "framework/lang/ExtendedLocale.hpp"
#include "framework/loader/VornLoader.hpp"
#include "framework/net/NotificationsMgr.hpp"
#include "framework/shell/MobileSaveMgr.hpp"
#include "framework/system/Config.hpp"
#include "framework/system/MobileCapabilities.hpp"
#include "framework/system/VornTracker.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Numbers.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/outside/AudioSession.hpp"
#include "runtime/outside/HostPage.hpp"
#include "runtime/outside/OutsideServices.hpp"
#include "services/veska/VeskaBranding.hpp"
#include "services/veska/VeskaLayers.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/VeskaMobileSavedDatas.hpp"
#include "services/veska/VeskaReadyChain.hpp"
#include "services/veska/achievements/MetasMgr.hpp"
#include "services/veska/rating/RatingMgr.hpp"
#include "services/veska/slotmachine/SlotMachineForecast.hpp"
#include "services/viral/VeskaLocalisationInterpreter.hpp"
#include "services/viral/VeskaStreamMgr.hpp"
#include "services/viral/ViralAnimMgr.hpp"

namespace glisk {
namespace {

void loadStrings()
{
    // The registered languages go into the configuration before the locale is created and loaded,
    // so they are known by then.
    Config::fields().languages = ExtendedLocale::registerEmbedded("veska");
    ExtendedLocale::createInstance()->loadFromCode({"veska"});
}

void setAudioCategory(AudioCategory category)
{
    // A platform may offer no audio session; the request is then dropped.
    if (AudioSession* session = runtime().outside().find<AudioSession>())
        session->setCategory(category);
}

// Upper bounds are inclusive: 10 gives "0-10", 11 gives "10-30" and 180 gives "120-180". Beyond
// the last bound, 181 gives "180+".
std::string loadTimeLabel(double seconds)
{
    int from = 0;
    for (const int upTo : {10, 30, 60, 120, 180}) {
        if (seconds <= upTo)
            return std::to_string(from) + "-" + std::to_string(upTo);
        from = upTo;
    }
    return std::to_string(from) + "+";
}

VeskaBranding& branding()
{
    return runtime().state<VeskaBranding>();
}

} // namespace

void VeskaLoader::initialize(VeskaSettings settings)
{
    // The parameter is moved from here, so everything below reads m_settings.
    m_settings = std::move(settings);
    runtime().state<SlotMachineForecast>().start();
    metasMgr = make<MetasMgr>();

    // The text-tag interpreter reads the strings and its own table as it is built.
    loadStrings();
    VornLoader::loadXML(VeskaLocalisationInterpreter::TAG_TABLE, VeskaLocalisationInterpreter::TAG_TABLE);
    ViralAnimMgr::getInstance().init(m_settings.introClips, getStage(), isMobileWeb());
    VeskaStreamMgr::getInstance().initialize(m_settings.streamFormats);
    // The stream manager owns the way to the interpreter, so it is initialized on the line before.
    locInterpreter = as<VeskaLocalisationInterpreter>(VeskaStreamMgr::getInstance().getLocInterpreter());

    // From here on layers() stops throwing. Both listeners and the scaling below depend on it.
    m_layers = make<VeskaLayers>(*this);
    listenToModalLayer(m_layers->modules().popUps(), &VeskaLoader::onModuleModalOn,
                       &VeskaLoader::onModuleModalOff);
    listenToModalLayer(m_layers->popUps().popUps(), &VeskaLoader::onPopupModalOn,
                       &VeskaLoader::onPopupModalOff);
    VornTracker::createMobile(m_settings.metricsId, Config::get("flurryAppId").toString());

    MobileSaveMgr& saveMgr = MobileSaveMgr::getInstance();
    // Covers later resets. The data made by initialise() is registered by the direct call that
    // follows, and only then can the notification setting be read from it.
    saveMgr.addEventListener(MobileSaveEvent::DATAS_RESET, {this, &VeskaLoader::registerSavedDatas});
    saveMgr.initialise<VeskaMobileSavedDatas>();
    registerSavedDatas();
    NotificationsMgr::getInstance().init(nullptr, nullptr, getSavedDatas()->mustAuthorizePushNotifs(),
                                         "RegisterDevice");

    applyScaleToPopUp(savGameWidth(), savGameHeight());
    if (isMobileWeb())
        setUpFullScreen();
    // Only prepares the intro and leaves onLaunchGame() as the callback; launchBranding() plays
    // it.
    branding().prepare(guarded(this, &VeskaLoader::onLaunchGame));

    // The listener is in place before the metas are initialized, so a READY event sent during that
    // call is not missed.
    metasMgr->addEventListener(MetasMgrEvent::READY, {this, &VeskaLoader::onMetasReady});
    // Settings without metas lead to an empty document, so the dereference never meets null.
    metasMgr->initializeVeskaLocale(*(m_settings.metas ? m_settings.metas : make<XmlDocument>()));
    RatingMgr::getInstance().initialize();

    trackPage(MobileCapabilities::os());
    trackEvent("veska", "referer", MobileCapabilities::os());
    setAudioCategory(AudioCategory::SoloAmbient);
}

// The browser edition has a chain of steps to finish before onReady(), and retryStart() resumes
// that chain. Elsewhere onReady() follows at once.
void VeskaLoader::onMetasReady()
{
    if (isFBApp())
        runtime().state<VeskaReadyChain>().start(guarded(this, &VeskaLoader::onReady));
    else
        onReady();
}

void VeskaLoader::retryStart()
{
    runtime().state<VeskaReadyChain>().resume();
}

void VeskaLoader::onReady()
{
    metasMgr->gameLoaded();
    dispatchEvent(VeskaLoaderEvent(VeskaLoaderEvent::READY));

    // The clock is in milliseconds and is rounded to whole seconds: 12400 gives 12. In the browser
    // edition the page's own loading time is added, so 20 more makes 32 and the label "30-60".
    const double seconds = roundHalfUp(static_cast<double>(runtime().now()) / 1000);
    const int inPage = isFBApp() ? Config::get("timeLoading").toInt() : 0;
    trackEvent("veska", "load", loadTimeLabel(seconds + inPage));
    if (isFBApp())
        callHostPage("onVeskaReady");
}

void VeskaLoader::launchBranding()
{
    branding().play();
}

// Also heard when the stage starts in full screen: a player who leaves it before the end of the intro must
// be able to tap back into it, which is what the launch then waits for.
void VeskaLoader::setUpFullScreen()
{
    // The listener reports only later changes, so the starting state is read here.
    m_isFullScreen = getStage().isFullScreen();
    getStage().addEventListener(Event::FULL_SCREEN, {this, &VeskaLoader::onFullScreen});
    // With clips, it is a tap on one of them that asks.
    if (!ViralAnimMgr::getInstance().hasAnim())
        changeStageDisplayState();
}

// Does not touch the flag: onFullScreen() sets it from the stage. If the request has no effect,
// the flag stays false and the next tap can ask again.
void VeskaLoader::changeStageDisplayState(const Event*)
{
    if (!m_isFullScreen)
        getStage().setFullScreen(true);
}

void VeskaLoader::onFullScreen(const Event*)
{
    m_isFullScreen = getStage().isFullScreen();
    branding().onFullScreen();
}

// The pop-ups are unlocked, the clip removed and the browser edition's flags set before the event
// goes out, so its listeners find the game already open.
void VeskaLoader::onLaunchGame()
{
    getPopUpMgr().setGameLocked(false);
    ViralAnimMgr::getInstance().removeCurAnim();
    if (isFBApp()) {
        opened = loaded = true;
        callHostPage("lockBanner", {false});
        trackPage("/game");
    }
    dispatchEvent(VeskaLoaderEvent(VeskaLoaderEvent::BRANDING_INTRO_END));
}

// The application's event goes out first and the game's last, with the audio category set between
// them. onReactivate() keeps the same order.
void VeskaLoader::onDeactivate()
{
    dispatchEvent(VeskaLoaderEvent(VeskaLoaderEvent::APP_DEACTIVATE));
    setAudioCategory(AudioCategory::Ambient);
    dispatchEvent(VeskaLoaderEvent(VeskaLoaderEvent::GAME_PAUSE));
}

void VeskaLoader::onReactivate()
{
    dispatchEvent(VeskaLoaderEvent(VeskaLoaderEvent::APP_REACTIVATE));
    setAudioCategory(AudioCategory::Ambient);
    dispatchEvent(VeskaLoaderEvent(VeskaLoaderEvent::GAME_CONTINUE));
}

} // namespace glisk
