/*
 * Plays a run frame by frame: each step puts the pointer on the next dot or at rest, then advances
 * the harness. The choice is made afresh every frame from the run's state, style and trick limit.
 * The public play methods differ in the condition they hand to playUntil, which steps until it
 * holds or the frame budget runs out.
 */
#include "drive/RunPlayer.hpp"

#include "game/Gmgr.hpp"
#include "game/lvld/Figures.hpp"
#include "game/lvld/Figures_hitFig.hpp"
#include "game/lvld/Perso.hpp"
#include "game/lvld/Rampes.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Numbers.hpp"
#include "runtime/input/Input.hpp"

namespace glisk {
namespace {

/// More than a landing, the way to the next ramp and the longest jump take together.
constexpr int MOST_FRAMES_PER_RAMP = 500;

/// The frames to come on which a dot can still be passed.
int framesLeftInAir(const Gmgr& run)
{
    const int type = Rampes::ramps.at(run.level()).at(run.rampID()).type;
    const int framesAfterTop = toInt(Perso::jumpAmplitude(type) / 2);
    // The current frame counts too: with 20 frames after the top and a delta of 18, 3 are left.
    return framesAfterTop - run.mcPerso->getDelta() + 1;
}

/// The dots to pass of the trick that the jump ends in.
int dotsAtTouchdown(RunPlayer::Style style)
{
    return style == RunPlayer::Style::Crash ? 2 : style == RunPlayer::Style::Stumble ? 1 : 0;
}

/// Clear of every dot and every button.
Point restingPlace(const Gmgr& run)
{
    return Harness::screenBounds(*run.get("hud_game")).center();
}

} // namespace

bool RunPlayer::wantsNextDot(const Gmgr& run) const
{
    if (!run.getFigures() || m_style == Style::Idle)
        return false;
    const int dotsLeft = Figures::tricks.at(run.getFigureInd()).nbDots() - run.getCurIndex();
    // With 5 dots left, Crash needs 7 frames, as 2 are kept for the trick it leaves undone.
    const bool finishesTrick =
        Rampes::nbFig() < m_tricksPerJump && dotsLeft + dotsAtTouchdown(m_style) <= framesLeftInAir(run);
    // Otherwise a trick is only begun: Stumble stops at index 1, Crash at 2, and Perfect passes no
    // dot.
    return finishesTrick || run.getCurIndex() < dotsAtTouchdown(m_style);
}

void RunPlayer::step(int frames)
{
    for (int i = 0; i < frames; ++i) {
        if (const auto run = Gmgr::getInstance()) {
            runtime().input().movePointer(
                wantsNextDot(*run)
                    ? Harness::screenBounds(*run->getFigures()->dot(run->getCurIndex())->mcHit).center()
                    : restingPlace(*run));
        }
        m_harness.step();
    }
}

void RunPlayer::playUntil(const std::function<bool(const Gmgr&)>& condition, int mostFrames)
{
    const auto run = Gmgr::getInstance();
    if (!run)
        throw Error("no run is on the screen");
    // The condition is tested before each step, so one that already holds plays no frame.
    for (int i = 0; !condition(*run); ++i) {
        if (i == mostFrames)
            throw Error("the run is stuck at level {}, ramp {}", run->level() + 1, run->rampID() + 1);
        step();
    }
}

void RunPlayer::playToTakeOff()
{
    playUntil([](const Gmgr& run) { return run.getFigures() != nullptr; }, MOST_FRAMES_PER_RAMP);
}

void RunPlayer::playJumps(int jumps)
{
    for (int i = 0; i < jumps; ++i) {
        playToTakeOff();
        // Without this wait, the next playToTakeOff would return at once, still in the same jump.
        playUntil([](const Gmgr& run) { return run.getFigures() == nullptr; }, MOST_FRAMES_PER_RAMP);
    }
}

void RunPlayer::playRun()
{
    playUntil([](const Gmgr& run) { return run.isOver(); },
              MOST_FRAMES_PER_RAMP * Rampes::NB_LEVELS * Rampes::RAMPS_PER_LEVEL);
}

} // namespace glisk
