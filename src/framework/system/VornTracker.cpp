/*
 * Reports pages, events and errors to Google Analytics and repeats them to Flurry when the tracker
 * has a key. Each call looks the analytics service up again, traces a line if it is absent, and
 * then mirrors regardless, so either service works without the other. Dimensions and metrics go to
 * Google Analytics alone. The application's current tracker sits in the runtime's state.
 */
#include "framework/system/VornTracker.hpp"

#include "framework/system/Config.hpp"
#include "framework/system/FlurryMgr.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/outside/Analytics.hpp"
#include "runtime/outside/OutsideServices.hpp"

namespace glisk {
namespace {

struct CurrentTracker
{
    // An owning reference: the tracker lives at least until createMobile() replaces it.
    Ref<VornTracker> tracker;
};

} // namespace

VornTracker::VornTracker(std::string propertyId, std::string flurryKey)
    : m_propertyId(std::move(propertyId)), m_flurryKey(std::move(flurryKey))
{}

void VornTracker::construct()
{
    AATracker::construct();
    if (GoogleAnalytics* tracker = runtime().outside().find<GoogleAnalytics>()) {
        tracker->useTracker(m_propertyId);
        // The version is copied from Config at this moment, so it must be settled before the
        // tracker is made; a later change is not passed on from here.
        tracker->setAppVersion(Config::fields().version);
    }
    if (!m_flurryKey.empty())
        FlurryMgr::startSession(m_flurryKey);
}

VornTracker* VornTracker::getInstance()
{
    return runtime().state<CurrentTracker>().tracker.get();
}

Ref<VornTracker> VornTracker::createMobile(std::string propertyId, std::string flurryKey)
{
    return runtime().state<CurrentTracker>().tracker =
               make<VornTracker>(std::move(propertyId), std::move(flurryKey));
}

void VornTracker::trackPage(std::string_view name)
{
    Log::trace("VornTracker::trackPage::{}", name);
    if (GoogleAnalytics* tracker = trackerFor("trackPage"))
        tracker->sendScreenView(std::string(name));
    // Stands outside the test above, so the page reaches Flurry on a device without Google
    // Analytics.
    mirror(FlurryTag::PAGE, Value::map({{"page", name}}));
}

void VornTracker::trackEvent(std::string_view category, std::string_view action, std::string_view label,
                             int value)
{
    Log::trace("VornTracker::trackEvent::{}::{}::{}", category, action, label);
    // Both services get the same omissions. For "Game", "start", no label and 0, the mirrored map
    // holds just the action. A measured 0 therefore can't be told from no value.
    const auto givenLabel = label.empty() ? std::nullopt : std::optional<std::string>(label);
    const auto givenValue = value == 0 ? std::nullopt : std::optional(value);
    if (GoogleAnalytics* tracker = trackerFor("trackEvent"))
        tracker->sendEvent(std::string(category), std::string(action), givenLabel, givenValue);

    Value parameters = Value::map({{"action", action}});
    if (givenLabel)
        parameters.set("label", label);
    if (givenValue)
        parameters.set("value", value);
    // The category becomes the name of the Flurry event, with the action among its parameters.
    mirror(category, parameters);
}

void VornTracker::trackError(bool fatal, std::string_view description)
{
    Log::trace("VornTracker::trackError::{}::{}", fatal, description);
    if (GoogleAnalytics* tracker = trackerFor("trackError"))
        tracker->sendException(fatal, std::string(description));
    mirror(FlurryTag::ERROR, Value::map({{"description", description}}));
}

void VornTracker::setDimension(int index, std::string_view value)
{
    Log::trace("VornTracker::setDimension::{}::{}", index, value);
    if (GoogleAnalytics* tracker = trackerFor("setDimension"))
        tracker->setCustomDimension(index, std::string(value));
}

void VornTracker::setMetric(int index, int value)
{
    Log::trace("VornTracker::setMetric::{}::{}", index, value);
    if (GoogleAnalytics* tracker = trackerFor("setMetric"))
        tracker->setCustomMetric(index, value);
}

// Null when the service is absent, so callers test the result. `operation` serves the trace.
GoogleAnalytics* VornTracker::trackerFor(std::string_view operation)
{
    GoogleAnalytics* tracker = runtime().outside().find<GoogleAnalytics>();
    if (!tracker)
        Log::trace("VornTracker::{}::not supported by your device or the game configuration", operation);
    return tracker;
}

void VornTracker::mirror(std::string_view tag, const Value& parameters) const
{
    // Without a key construct() started no session, so nothing is mirrored.
    if (!m_flurryKey.empty())
        FlurryMgr::log(FlurryType::LOG_EVENT, tag, parameters);
}

} // namespace glisk
