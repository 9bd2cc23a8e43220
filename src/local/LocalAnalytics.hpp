/*
 * Puts two analytics services behind the runtime's interfaces, with each method handing its
 * arguments to the StandIn base under the service name given in the constructor. Neither class has
 * state of its own, so calls may come in any order, and a session or tracker need not be started
 * first. The methods return nothing, so callers learn no outcome.
 */
#pragma once

#include "local/StandIn.hpp"
#include "runtime/outside/Analytics.hpp"

namespace glisk {

/// Records each hit as a call of the service "analytics". Nothing leaves the machine.
class LocalAnalytics final : public StandIn, public GoogleAnalytics
{
public:
    LocalAnalytics() : StandIn("analytics") {}

    void useTracker(const std::string& propertyId) override;
    void setAppVersion(const std::string& version) override;
    void sendScreenView(const std::string& name) override;
    void sendEvent(const std::string& category, const std::string& action,
                   const std::optional<std::string>& label, std::optional<int> value) override;
    void sendException(bool fatal, const std::string& description) override;
    void setCustomDimension(int index, const std::string& value) override;
    void setCustomMetric(int index, int value) override;
};

/// The same for the service "flurry".
class LocalFlurry final : public StandIn, public Flurry
{
public:
    LocalFlurry() : StandIn("flurry") {}

    void startSession(const std::string& key) override;
    void logEvent(const std::string& name, const Value& parameters) override;
    void startTimedEvent(const std::string& name, const Value& parameters) override;
    void endTimedEvent(const std::string& name, const Value& parameters) override;
};

} // namespace glisk
