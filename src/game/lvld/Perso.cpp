/*
 * Drives the rider as a state machine: doAction() runs one handler a frame, chosen by m_action,
 * and the handlers change m_action to move on. A ramp's cycle goes Surf, BeforePrepare, Collision,
 * Jump, HitFloor, then Crash, Fail or Success, and back to Surf. setOnAfterExtPlay() picks the
 * landing, and setOnLoose() leaves the cycle for Loose and then BeforeCheckHighScore. The ramp,
 * the scrolling planes and the track are reached through Gmgr, which is held weakly, so doAction()
 * does nothing once it is gone.
 */
#include "game/lvld/Perso.hpp"

#include "framework/gui/UIButton.hpp"
#include "game/Gmgr.hpp"
#include "game/HelmetMode.hpp"
#include "game/lvld/MathLib.hpp"
#include "game/lvld/Motion.hpp"
#include "game/lvld/Rampe.hpp"
#include "game/lvld/Scroll.hpp"
#include "runtime/core/Numbers.hpp"

#include <array>

namespace glisk {
namespace {

constexpr double INIT_SPEED = 1;
constexpr double MAX_SPEED = 100;
constexpr double TIME_TO_MAX = 1000;
constexpr int COUNTER_STEP = 2;

constexpr int BEFORE_RAMP_MILLIS = 1000;
constexpr int AFTER_STOP_MILLIS = 500;

/// By ramp type.
constexpr std::array<double, 3> AMPLITUDES{80, 160, 200};
constexpr double FOREGROUND_VEL = 2;
constexpr double BACKGROUND_VEL = 4;
constexpr double AIR_DRAG = 0.1;
constexpr double TILT_PER_FRAME = 0.475;

/// The last frames of a crash, in which he is too slow to leave a track.
constexpr int TRACKLESS_FRAMES = 20;

struct Reception
{
    std::string_view look;
    Perso::Action action;
};

/// By landing.
constexpr std::array<Reception, 3> RECEPTIONS{{
    {"mcOuch", Perso::Action::Crash},
    {"mcBadrec", Perso::Action::Fail},
    {"mcGoodrec", Perso::Action::Success},
}};

void showTrack(const Gmgr& gmgr, bool shown)
{
    gmgr.mcPlan1->mcTrace->setVisible(shown);
}

} // namespace

void Perso::init(Gmgr& gmgr)
{
    m_gmgr = ref(&gmgr);
    m_speed = INIT_SPEED;
    m_counter = 0;
    m_action = Action::Surf;
    showVariant();
    addEventListener(Event::ENTER_FRAME, {this, &Perso::checkHelmet});
}

void Perso::destroy(const Event* event)
{
    removeEventListener(Event::ENTER_FRAME, {this, &Perso::checkHelmet});
    UIStateContener::destroy(event);
}

int Perso::getDelta() const
{
    return toInt(m_delta);
}

double Perso::jumpAmplitude(int rampType)
{
    // Types count from 1, so type 1 gives 80; at() throws outside 1 to 3.
    return AMPLITUDES.at(rampType - 1);
}

void Perso::doAction()
{
    const auto gmgr = m_gmgr.lock();
    if (!gmgr)
        return;
    switch (m_action) {
    case Action::Surf:
        return onSurf(*gmgr);
    case Action::BeforePrepare:
        return doActionBeforePrepare(*gmgr);
    case Action::Collision:
        return collision(*gmgr);
    case Action::Jump:
        return jump(*gmgr);
    case Action::HitFloor:
        return onHitFloor(*gmgr);
    case Action::Crash:
        return onCrash(*gmgr);
    case Action::Fail:
        return recover(*gmgr, FAIL_BRAKING);
    case Action::Success:
        return recover(*gmgr, SUCCESS_BRAKING);
    case Action::Loose:
        return onLoose(*gmgr);
    case Action::BeforeCheckHighScore:
        return doActionBeforeCheckHighScore(*gmgr);
    }
}

void Perso::onSurf(Gmgr& gmgr)
{
    gmgr.doActionDecor();
    if (m_speed <= MAX_SPEED) {
        m_counter += COUNTER_STEP;
        // The curve's value is added to the speed, not assigned: the first step, at counter 2,
        // adds about 1.1, and the steps grow from there until the speed passes 100.
        m_speed += MathLib::easeInExpo(m_counter, INIT_SPEED, MAX_SPEED, TIME_TO_MAX);
        return;
    }
    m_counter = 0;
    // The last step overshoots, so the speed is cut back to the limit.
    m_speed = MAX_SPEED;
    m_comptFramesUntilAction = framesIn(BEFORE_RAMP_MILLIS);
    m_action = Action::BeforePrepare;
}

void Perso::doActionBeforePrepare(Gmgr& gmgr)
{
    // A count of 25 lets 25 frames pass and calls for the ramp on the 26th.
    if (--m_comptFramesUntilAction >= 0)
        return;
    m_comptFramesUntilAction = 0;
    m_ramp = gmgr.newRamp();
    m_action = Action::Collision;
}

void Perso::collision(Gmgr& gmgr)
{
    // No other ramp will come, so one that slipped by between two frames must launch him too.
    const Rampe& ramp = *gmgr.getRamp();
    if (!ramp.isSpent() && !hitTestObject(ramp))
        return;

    setState(LOOK_JUMP);
    gmgr.newFigures();
    m_amplitude = jumpAmplitude(m_ramp);
    // For an amplitude of 80 this starts at -40, is 0 at the top, and ends the jump on the 81st
    // frame, when it reaches 41.
    m_delta = -m_amplitude / 2;
    gmgr.mcPlan1->initJump(FOREGROUND_VEL, m_amplitude / 2, *this);
    gmgr.mcArriere->initJump(BACKGROUND_VEL, m_amplitude / 2, *this);
    m_action = Action::Jump;
}

void Perso::jump(Gmgr& gmgr)
{
    showTrack(gmgr, false);
    m_speed -= AIR_DRAG;
    // For an amplitude of 80 the tilt goes from -38 degrees at take-off to 0 on the last frame.
    setRotation(TILT_PER_FRAME * (m_delta - m_amplitude / 2));
    if (++m_delta <= m_amplitude / 2)
        return;
    m_action = Action::HitFloor;
    gmgr.mcArriere->setModeScrollH();
    gmgr.mcPlan1->setModeVoid();
}

void Perso::onHitFloor(Gmgr& gmgr)
{
    setRotation(0);
    showTrack(gmgr, true);
    // This handler doesn't change m_action itself; it would run again each frame until
    // setOnAfterExtPlay() or setOnLoose() does.
    gmgr.onExtPlay(gmgr.onHitFloor());
}

void Perso::setOnAfterExtPlay(Landing code)
{
    // The landing's number is the index, so RECEPTIONS must keep the enum's order.
    const Reception& reception = RECEPTIONS.at(static_cast<int>(code));
    setState(reception.look);
    m_action = reception.action;
}

void Perso::brake(const Gmgr& gmgr, Braking braking)
{
    m_speed -= braking.speed;
    gmgr.mcArriere->scrollSpeed -= braking.scrollSpeed;
}

void Perso::recover(const Gmgr& gmgr, Braking braking)
{
    brake(gmgr, braking);
    if (!animation()->isOnLastFrame())
        return;
    setState(LOOK_RIDE);
    m_action = Action::Surf;
}

void Perso::onCrash(Gmgr& gmgr)
{
    // Read before recover(), which on the last frame switches to the riding look and so to another
    // animation.
    const int framesLeft = animation()->totalFrames() - animation()->currentFrame();
    recover(gmgr, CRASH_BRAKING);
    if (framesLeft == 0)
        m_speed = 0;
    // Hidden from 20 frames left down to 1, and shown again on the last, when he rides on.
    showTrack(gmgr, framesLeft == 0 || framesLeft > TRACKLESS_FRAMES);
}

void Perso::setOnLoose()
{
    const auto gmgr = m_gmgr.lock();
    if (!gmgr)
        return;
    gmgr->btnBack->removeFromParent();
    gmgr->mcArriere->setModeScrollStop();
    if (HelmetMode::locksAtEndOfRun())
        gmgr->setLockBonusHelmet(true);
    setState(LOOK_STOP);
    m_action = Action::Loose;
}

void Perso::onLoose(Gmgr& gmgr)
{
    brake(gmgr, STOP_BRAKING);
    if (!animation()->isOnLastFrame())
        return;
    removeEventListener(Event::ENTER_FRAME, {this, &Perso::checkHelmet});
    gmgr.onLooseEnd();
    animation()->stop();
    helmetAnimation()->stop();
    m_speed = 0;
    gmgr.mcArriere->scrollSpeed = 0;
    m_comptFramesUntilAction = framesIn(AFTER_STOP_MILLIS);
    gmgr.removeBtnListeners();
    m_action = Action::BeforeCheckHighScore;
}

void Perso::doActionBeforeCheckHighScore(Gmgr& gmgr)
{
    // Unlike the wait for the ramp this tests for > 0, so a count of 12 ends on the 12th frame.
    if (--m_comptFramesUntilAction > 0)
        return;
    showTrack(gmgr, false);
    gmgr.affVeskaWin();
}

} // namespace glisk
