#pragma once

#include "runtime/Runtime.hpp"
#include "runtime/events/EventDispatcher.hpp"

namespace glisk {

/// The moments of play that an achievements system may follow.
class AAchievements : public EventDispatcher
{
public:
    /// A plain instance, which follows none of them.
    static AAchievements& getInstance() { return runtime().state<AAchievements>(); }

    virtual void gameLoaded() {}
    virtual void gameStarted() {}
    virtual void gameEnded() {}
    virtual void levelStarted() {}
    virtual void levelEnded() {}
};

} // namespace glisk
