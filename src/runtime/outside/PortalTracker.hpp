#pragma once

#include <string>

namespace glisk {

/// A games portal's record of how its games are played. It exists only where a portal's page has given its
/// settings, and nothing is expected back from it.
class PortalTracker
{
public:
    virtual ~PortalTracker() = default;

    virtual void beginGame(int score) = 0;
    virtual void endGame(int score, const std::string& reason) = 0;
    /// Levels count from 1.
    virtual void beginLevel(int level, int score) = 0;
    virtual void endLevel(int score) = 0;
    virtual void customMessage(const std::string& message) = 0;
};

} // namespace glisk
