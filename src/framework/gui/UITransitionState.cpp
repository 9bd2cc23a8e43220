/*
 * Steps a clip and an optional tween from one start time. start() registers the run with
 * TransitionMgr, takes the time and measures the duration; each doAction() then leads to
 * playFrames(), which calls end() once that time is past and the last frame is reached. Listeners
 * may abandon or restart the run from inside an event, so m_id is compared around the dispatch.
 */
#include "framework/gui/UITransitionState.hpp"

#include "framework/gui/TransitionMgr.hpp"
#include "framework/gui/UIContener.hpp"
#include "framework/system/Config.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Numbers.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/time/Tween.hpp"

#include <algorithm>

namespace glisk {

namespace {

constexpr double MILLIS_PER_SECOND = 1000;

} // namespace

void UITransitionState::construct()
{
    MovieClip::construct();
    stop();
}

void UITransitionState::setContener(UIContener* contener)
{
    m_contener = ref(contener);
}

void UITransitionState::start(Ref<Tween> tween)
{
    const auto held = ref(this);
    TransitionMgr::getInstance().registerTransition(*this);
    m_startTime = runtime().now();
    if (m_tween && m_tween != tween)
        m_tween->kill();
    m_tween = std::move(tween);
    m_duration = measure();
    setInitMode();
    if (announce(UITransitionStateEvent::START) && totalFrames() == 1 && !m_tween &&
        !Config::fields().transitionDeprecated)
        end();
}

// For example, 50 frames at 25 a second take 50 * 1000 / 25 = 2000 ms. A tween without a duration
// is given those 2 s; one that lasts 3 s in total raises the result to 3000.
int UITransitionState::measure()
{
    const int frameTime =
        toInt(roundHalfUp(totalFrames() * MILLIS_PER_SECOND / runtime().stage().frameRate()));
    if (!m_tween)
        return frameTime;
    if (!m_tween->duration())
        m_tween->setDuration(frameTime / MILLIS_PER_SECOND);
    return std::max(frameTime, toInt(m_tween->totalDuration() * MILLIS_PER_SECOND));
}

void UITransitionState::doAction()
{
    if (isRunning() && !m_skipping)
        playFrames();
}

void UITransitionState::playFrames()
{
    if (!announce(UITransitionStateEvent::PROGRESS))
        return;
    const auto elapsed = static_cast<double>(runtime().now() - m_startTime);
    // With 40 frames, 500 ms of 2000 gives 0.25 * 40, frame 10. The lower bound of 1 covers the
    // very start, and the cap of 1.0 holds a late step on the last frame.
    if (Config::fields().skipFrames)
        gotoAndStop(std::max(1, toInt(std::min(elapsed / m_duration, 1.0) * totalFrames())));
    else
        nextFrame();

    // Held, because the tween's completion may abandon the transition.
    if (const auto tween = m_tween; tween && elapsed > tween->delay() * MILLIS_PER_SECOND)
        tween->setCurrentTime(elapsed / MILLIS_PER_SECOND - tween->delay());
    if (isRunning() && elapsed > m_duration && isOnLastFrame())
        end();
}

bool UITransitionState::announce(EventType type)
{
    const auto run = m_id;
    dispatchEvent(UITransitionStateEvent(type));
    return m_id == run;
}

void UITransitionState::end()
{
    // Comes before END, so that a listener may start the clip anew without that run being torn
    // down behind it.
    destroy();
    dispatchEvent(UITransitionStateEvent(UITransitionStateEvent::END));
}

void UITransitionState::destroy()
{
    if (const auto tween = std::exchange(m_tween, nullptr))
        tween->kill();
    stop();
    if (isRunning())
        TransitionMgr::getInstance().unregisterTransition(*this);
}

} // namespace glisk
