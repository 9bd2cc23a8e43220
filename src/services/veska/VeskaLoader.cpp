/*
 * Implements the part of the facade that tells editions apart and deals with sound, tracking,
 * logging and saved records. The edition decides where the sound setting lives: the browser
 * edition reads it from the launch parameters and writes it to the game server, while the others
 * use the local save. The managers it hands out come from the runtime's state or from singletons,
 * and the stage comes from the settings given to initialize().
 */
#include "services/veska/VeskaLoader.hpp"

#include "framework/shell/MobileSaveMgr.hpp"
#include "framework/system/Config.hpp"
#include "framework/system/VornTracker.hpp"
#include "framework/tools/SoundManager.hpp"
#include "framework/utils/UtilsDevice.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/library/ClassScope.hpp"
#include "runtime/outside/HostPage.hpp"
#include "services/veska/VeskaGameRemotingMgr.hpp"
#include "services/veska/VeskaGameRemotingMgrMethods.hpp"
#include "services/veska/VeskaLocalUser.hpp"
#include "services/veska/VeskaMobileSavedDatas.hpp"
#include "services/veska/achievements/MetasMgr.hpp"
#include "services/viral/FacebookMgrVeska.hpp"

namespace glisk {

VeskaLoader& VeskaLoader::getInstance()
{
    return runtime().state<VeskaLoader>();
}

Stage& VeskaLoader::getStage() const
{
    if (!m_settings.stage)
        throw Error("VeskaLoader has no stage: call initialize() first");
    return *m_settings.stage;
}

bool VeskaLoader::isMobileApp() const
{
    return Config::get("AppMobile").toBool();
}

bool VeskaLoader::isMobileWeb() const
{
    return runtime().device().cpuArchitecture == "ARM" && !isMobileApp();
}

bool VeskaLoader::isFBApp() const
{
    return Config::get("FBApp").toBool();
}

bool VeskaLoader::isFacebookEnabled() const
{
    // The configuration wins over the launch parameters. An id found only in the latter is copied
    // into the configuration, so other readers of the setting see it and the next call ends at
    // this first test.
    if (Config::get("FBAPIId").toBool())
        return true;
    const Value& given = runtime().settings().launchParameters["FBAPIId"];
    if (given.toBool())
        Config::set("FBAPIId", given);
    return given.toBool();
}

bool VeskaLoader::getInitSoundOn()
{
    // In the browser edition, only a launch parameter equal to "true" turns the sound on.
    return isFBApp() ? runtime().settings().launchParameters["soundOn"] == "true" : getLocalSave().soundOn();
}

void VeskaLoader::savSoundOn(bool on)
{
    // The value travels as text, in the spelling that getInitSoundOn() compares with. No callbacks
    // are passed, so a failed call goes unnoticed here.
    if (isFBApp())
        getRemotingGameMgr().call(VeskaGameRemotingMgrMethods::SET_SOUND_SETTING, on ? "true" : "false");
    else
        getLocalSave().setSoundOn(on);
}

void VeskaLoader::setSoundGameByBanner(bool on)
{
    // Only the game is told, since the change came from the page. setSoundGameToBanner() does the
    // reverse, so neither side gets its own change back.
    dispatchEvent(VeskaLoaderEvent(VeskaLoaderEvent::SOUND_GAME_CHANGE, on));
    savSoundOn(on);
}

void VeskaLoader::setSoundGameToBanner(bool on)
{
    callHostPage("setSoundGameToBanner", {on});
    savSoundOn(on);
}

void VeskaLoader::playAchievementSound()
{
    // The sound is made at the first call that finds a sound manager, then kept and reused.
    // Without a manager nothing plays, and the next call tries again.
    if (const auto manager = SoundManager::getInstance(); manager && !m_soundAchievement) {
        const auto group = manager->getGroup("fxs");
        m_soundAchievement =
            make<VornSound>(runtime().classes().create<Sound>("Sound_achievement"), pugi::xml_node(), group);
        // The "fxs" group may be missing, in which case the sound keeps its own volume. The
        // group's volume is copied here only when the sound is made.
        if (group)
            m_soundAchievement->setVolume(group->getVolume());
    }
    if (m_soundAchievement)
        m_soundAchievement->startOnce();
}

void VeskaLoader::trackEvent(std::string_view category, std::string_view action, std::string_view label,
                             int number)
{
    // Without a tracker, the event is dropped silently.
    if (VornTracker* tracker = VornTracker::getInstance())
        tracker->trackEvent(category, action, label, number);
}

void VeskaLoader::trackPage(std::string_view label)
{
    if (VornTracker* tracker = VornTracker::getInstance())
        tracker->trackPage(label);
}

void VeskaLoader::log(std::string_view text)
{
    Log::trace("{}", text);
}

void VeskaLoader::traceExt(std::string_view text)
{
    if (isFBApp())
        callHostPage("flashLog", {text});
    log(text);
}

VeskaGameRemotingMgr& VeskaLoader::getRemotingGameMgr()
{
    return runtime().state<VeskaGameRemotingMgr>();
}

VeskaLocalUser& VeskaLoader::getLocalSave()
{
    return runtime().state<VeskaLocalUser>();
}

Ref<VeskaMobileSavedDatas> VeskaLoader::getSavedDatas() const
{
    return as<VeskaMobileSavedDatas>(MobileSaveMgr::getInstance().getSavedDatas());
}

void VeskaLoader::registerSavedDatas(const Event*)
{
    if (UtilsDevice::isDestktop())
        return;
    // The record is used without a null check, so on a device this must run after initialize().
    // The event parameter is ignored, which lets the method serve both as a listener and as a
    // direct call.
    const auto record = getSavedDatas();
    if (record->isNewInstall()) {
        trackPage("Install");
        record->registerNewInstall();
        FacebookMgrVeska::getInstance().publishInstall();
    }
    // Saving comes last, so that it takes in whatever registerNewInstall() changed.
    record->save();
}

void VeskaLoader::gameStarted()
{
    // Needs metasMgr to be set before the first run starts.
    metasMgr->gameStarted();
}

} // namespace glisk
