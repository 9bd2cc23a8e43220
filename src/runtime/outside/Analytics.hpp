#pragma once

#include "runtime/core/Value.hpp"

#include <optional>

namespace glisk {

/// Google Analytics. Every call returns at once; delivery is the service's business.
class GoogleAnalytics
{
public:
    virtual ~GoogleAnalytics() = default;

    /// Chooses the property that the later hits go to.
    virtual void useTracker(const std::string& propertyId) = 0;
    virtual void setAppVersion(const std::string& version) = 0;
    virtual void sendScreenView(const std::string& name) = 0;
    virtual void sendEvent(const std::string& category, const std::string& action,
                           const std::optional<std::string>& label, std::optional<int> value) = 0;
    virtual void sendException(bool fatal, const std::string& description) = 0;
    virtual void setCustomDimension(int index, const std::string& value) = 0;
    virtual void setCustomMetric(int index, int value) = 0;
};

/// Flurry. Parameters are a map, or unset.
class Flurry
{
public:
    virtual ~Flurry() = default;

    virtual void startSession(const std::string& key) = 0;
    virtual void logEvent(const std::string& name, const Value& parameters) = 0;
    virtual void startTimedEvent(const std::string& name, const Value& parameters) = 0;
    virtual void endTimedEvent(const std::string& name, const Value& parameters) = 0;
};

} // namespace glisk
