#pragma once

#include "drive/Harness.hpp"

#include <limits>

namespace glisk {

class Gmgr;

/// Plays the run that is on the screen, by moving the pointer and nothing else. It starts tracing on the
/// frame after the dots appear, passes one dot a frame, and begins a trick only when it can finish it.
///
///     click("btnPlay");
///     RunPlayer(*app, RunPlayer::Style::Idle).playRun();
class RunPlayer
{
public:
    enum class Style
    {
        /// Lands well.
        Perfect,
        /// Does its tricks, then leaves one just begun, and lands badly.
        Stumble,
        /// Does its tricks, then leaves one in the red, and crashes.
        Crash,
        /// Never touches a dot.
        Idle
    };

    static constexpr int AS_MANY_AS_FIT = std::numeric_limits<int>::max();

    /// It keeps nothing between frames, so another can take over at any time.
    explicit RunPlayer(Harness& harness, Style style = Style::Perfect, int tricksPerJump = AS_MANY_AS_FIT)
        : m_harness(harness), m_style(style), m_tricksPerJump(tricksPerJump)
    {}

    /// Plays that many frames, whatever is on the screen.
    void step(int frames = 1);

    // These throw Error when there is no run, or when it does not get there.

    /// Plays up to the frame on which the dots appear.
    void playToTakeOff();
    /// Plays up to the frame of a touchdown, that many times.
    void playJumps(int jumps = 1);
    /// Plays until the run is won or lost and the rider has stopped. On a phone its score is handed to the
    /// services a second and a half later.
    void playRun();

private:
    void playUntil(const std::function<bool(const Gmgr&)>& condition, int mostFrames);
    bool wantsNextDot(const Gmgr& run) const;

    Harness& m_harness;
    Style m_style;
    int m_tricksPerJump;
};

} // namespace glisk
