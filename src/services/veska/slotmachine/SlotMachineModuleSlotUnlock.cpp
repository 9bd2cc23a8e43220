/*
 * Moves one reel through idle, spinning and stopping. launch() builds a timeline that changes only
 * the speed and the direction of the blur, while doAction() runs every frame and moves both
 * bitmaps by the current speed. The end of the slow-down switches to stopping, after which the
 * frame handler settles the reel as soon as the lower strip is near its target. initialize() has
 * to come before launch(), because it sets the bitmaps, strips and target that the motion uses.
 */
#include "services/veska/slotmachine/SlotMachineModuleSlotUnlock.hpp"

#include "runtime/core/Numbers.hpp"
#include "runtime/time/Tween.hpp"
#include "runtime/time/TweenTimeline.hpp"
#include "services/veska/slotmachine/SlotMachineModuleInterS.hpp"

#include <algorithm>
#include <cmath>

namespace glisk {

namespace {

using Reel = SlotMachineModuleSlotUnlock;

constexpr double START_SECONDS = 0.3;
constexpr double SPEED_UP_SECONDS = 1.2;
constexpr double HOLD_SECONDS = 3;
constexpr double SLOW_DOWN_SECONDS = 2;

} // namespace

void Reel::initialize(SlotMachineModuleInterS& view, int position, const Ref<BitmapData>& startPicture,
                      SlotMachineGains::Strips strips, Ref<BitmapData> wonPicture)
{
    // Measured once, because the bitmaps added below would count in the container's size at a
    // later set-up.
    if (!m_window)
        m_window = Rect{0, 0, container_slot->width(), container_slot->height()};
    m_view = ref(&view);
    m_strips = std::move(strips);
    m_wonPicture = std::move(wonPicture);

    m_upper = SlotMachineGains::display(m_strips.front());
    m_upper->setY(-m_upper->height());
    m_lower = SlotMachineGains::display(startPicture);
    container_slot->removeChildren();
    container_slot->addChild(m_upper);
    container_slot->addChild(m_lower);
    container_slot->setClipRect(ClipRect{*m_window});

    // The start picture gives the height of one gain: at position 3 with pictures 100 high, the
    // strip's top must be at -300 for its fourth gain to fill the window.
    m_target = -position * m_lower->height();
    m_speed = 0;
    m_action = Action::Idle;
    setOnEF({this, &Reel::doAction});
}

void Reel::launch()
{
    m_upper->setSmoothing(false);
    m_lower->setSmoothing(false);
    m_blurStep = 1;
    m_action = Action::Spinning;

    m_speedChanges = make<TweenTimeline>();
    appendSpeedChange(START_SECONDS, 0, SPEED_MIN, &Reel::onUnderWay);
    appendSpeedChange(SPEED_UP_SECONDS, SPEED_MIN, SPEED_MAX, &Reel::onTopSpeed);
    m_speedChanges->appendCallback(guarded(this, [this] { m_blurStep = -1; }), HOLD_SECONDS);
    appendSpeedChange(SLOW_DOWN_SECONDS, SPEED_MAX, SPEED_MIN, &Reel::onSlowedDown);
    m_speedChanges->play();
}

void Reel::appendSpeedChange(double seconds, double from, double to, void (Reel::*then)())
{
    const auto tween = make<Tween>(seconds);
    tween->to([from] { return from; }, guarded(this, [this](double value) { m_speed = value; }), to);
    m_speedChanges->append(tween);
    m_speedChanges->appendCallback(guarded(this, then));
}

void Reel::onUnderWay()
{
    if (const auto view = m_view.lock())
        view->askNextlaunch();
}

void Reel::onTopSpeed()
{
    m_blurStep = 0;
}

void Reel::onSlowedDown()
{
    m_blurStep = 0;
    // Both bitmaps return to the first strip at once, however far the blur has gone back, since
    // either may be the one that stops.
    SlotMachineGains::show(*m_upper, m_strips, 0);
    SlotMachineGains::show(*m_lower, m_strips, 0);
    m_action = Action::Stopping;
}

void Reel::doAction()
{
    if (m_action == Action::Idle)
        return;
    roll();
    // A whole step still counts as there: a strip becomes the lower one only after its last gain has passed
    // the window, by as much as one step.
    if (m_action == Action::Stopping && std::abs(m_target - m_lower->y()) <= SPEED_MIN)
        settle();
}

void Reel::roll()
{
    m_upper->setY(m_upper->y() + m_speed);
    m_lower->setY(m_lower->y() + m_speed);
    if (m_lower->y() <= m_window->height)
        return;
    // The strip changes only on the bitmap that has left the window. With four strips the index
    // climbs to 3 and stays there until the step turns negative.
    m_blurIndex = std::clamp(m_blurIndex + m_blurStep, 0, int(m_strips.size()) - 1);
    SlotMachineGains::show(*m_lower, m_strips, m_blurIndex);
    // Tweened speeds leave fractions, so the y is brought back to a whole pixel here.
    m_lower->setY(roundHalfUp(m_upper->y() - m_lower->height()));
    std::swap(m_upper, m_lower);
}

void Reel::settle()
{
    container_slot->removeChildren();
    container_slot->addChild(SlotMachineGains::display(m_wonPicture));
    m_action = Action::Idle;
    play();
    if (const auto view = m_view.lock())
        view->askEnd();
}

void Reel::destroy()
{
    stop();
    setOnEF({});
    if (const auto changes = std::exchange(m_speedChanges, nullptr))
        changes->kill();
    m_upper = m_lower = nullptr;
    m_strips.clear();
    m_wonPicture = nullptr;
}

} // namespace glisk
