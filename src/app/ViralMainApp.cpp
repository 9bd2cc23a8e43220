/*
 * Links the preloader to the loading screen through one shared dispatcher. While this object
 * listens, each preload event is sent out again on the same bus as a loader event with the same
 * data, so listeners need only know the loader's events. It also copies launch parameters into
 * Config.
 */
#include "app/ViralMainApp.hpp"

#include "framework/event/ViralGUILoaderEvent.hpp"
#include "framework/gui/GUIDispatcher.hpp"
#include "framework/system/Config.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/io/Url.hpp"
#include "services/veska/VeskaLoader.hpp"

namespace glisk {
namespace {

GUIDispatcher& bus()
{
    return GUIDispatcher::getInstance();
}

/// Any parameter may be a token, so only those known to be harmless are shown.
std::string forLog(std::string_view key, const Value& value)
{
    return key == "referer" || key == "domain" ? url::forLog(value.toString()) : "(hidden)";
}

} // namespace

void ViralMainApp::construct()
{
    Sprite::construct();
    bus().addEventListener(ViralPreloadEvent::PROGRESS, {this, &ViralMainApp::onLoadingBitmapProgress});
    bus().addEventListener(ViralPreloadEvent::COMPLETE, {this, &ViralMainApp::onBmpGenerated});
    askDebug();
}

// Each removal names the same event, object and method as in construct(). Without it the bus would
// keep handlers for an object that is done.
void ViralMainApp::destroy(const Event*)
{
    bus().removeEventListener(ViralPreloadEvent::PROGRESS, {this, &ViralMainApp::onLoadingBitmapProgress});
    bus().removeEventListener(ViralPreloadEvent::COMPLETE, {this, &ViralMainApp::onBmpGenerated});
}

void ViralMainApp::loadParameters(const Value& parameters)
{
    for (const auto& [key, value] : parameters.entries()) {
        Log::trace("ViralMainApp::loadParameters::{} - {}", key, forLog(key, value));
        // The prefix keeps parameters apart from other settings: "referer" is stored as
        // "viralreferer".
        Config::set("viral" + key, value);
    }
    // construct() has asked once already, but before these parameters were in Config.
    askDebug();
}

void ViralMainApp::launchBranding()
{
    VeskaLoader::getInstance().launchBranding();
}

void ViralMainApp::gameReadyToLaunch()
{
    Log::trace("ViralMainApp::gameReadyToLaunch");
    bus().dispatchEvent(ViralGUILoaderEvent(ViralGUILoaderEvent::GAME_READY_TO_LAUNCH));
}

void ViralMainApp::onLoadingBitmapProgress(const ViralPreloadEvent& event)
{
    bus().dispatchEvent(ViralGUILoaderEvent(ViralGUILoaderEvent::PROGRESS, event.datas()));
}

void ViralMainApp::onBmpGenerated(const ViralPreloadEvent& event)
{
    bus().dispatchEvent(ViralGUILoaderEvent(ViralGUILoaderEvent::COMPLETE, event.datas()));
}

} // namespace glisk
