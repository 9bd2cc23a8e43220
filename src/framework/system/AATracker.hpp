#pragma once

#include "runtime/core/Object.hpp"

namespace glisk {

/// Base of trackers: hooks for the moments of a game's life.
class AATracker : public Object
{
public:
    virtual void gameLoaded() {}
    virtual void gameStarted() {}
    virtual void gameEnded() {}
    virtual void levelStarted() {}
    virtual void levelEnded() {}
};

} // namespace glisk
