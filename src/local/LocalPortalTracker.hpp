#pragma once

#include "local/StandIn.hpp"
#include "runtime/outside/PortalTracker.hpp"

namespace glisk {

/// Records each report as a call of the service "portalTracker". Nothing leaves the machine.
class LocalPortalTracker final : public StandIn, public PortalTracker
{
public:
    /// The launch parameter by which a portal switches its tracker on.
    static constexpr std::string_view SETTING = "portalTrackerId";

    LocalPortalTracker() : StandIn("portalTracker") {}

    void beginGame(int score) override { receive("beginGame", Value::list({score})); }
    void endGame(int score, const std::string& reason) override
    {
        receive("endGame", Value::list({score, reason}));
    }
    void beginLevel(int level, int score) override { receive("beginLevel", Value::list({level, score})); }
    void endLevel(int score) override { receive("endLevel", Value::list({score})); }
    void customMessage(const std::string& message) override
    {
        receive("customMessage", Value::list({message}));
    }
};

} // namespace glisk
