#pragma once

#include "runtime/events/EventDispatcher.hpp"
#include "services/score/AScore.hpp"

namespace glisk {

/// The channel through which a game reports the course of a run. The one made last is the current one.
class AScoreProxy : public EventDispatcher
{
public:
    /// Null before the first is made.
    static Ref<AScoreProxy> getInstance();

    /// The base-7 text in which a run keeps its counters, out of sight of memory editors.
    static std::string encode(int value);
    /// Throws Error for a text that is not a base-7 integer.
    static int decode(std::string_view text);

    /// Hooks: the start of a run, each landing, and the final score.
    virtual void start(const Ref<AScore>& /*score*/) {}
    virtual void inter(const Ref<AScore>& /*score*/) {}
    virtual void end(const Ref<AScore>& /*score*/) {}

protected:
    void construct() override;
};

} // namespace glisk
