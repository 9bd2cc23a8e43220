/*
 * Times each frame by the clock and shows its rate, two moving averages, the extremes, the stage's
 * rate and the memory. Arrival on the stage runs initialize(), which either removes the panel or
 * clears the measurements and hooks compute() to the frames; leaving the stage runs destroy(),
 * which undoes those hooks. compute() drives the rest: it feeds both windows, shows or hides the
 * background by the pointer's position, and calls init() once there are extremes to show. A
 * warning event only sets a flag and a colour, which the next compute() picks up.
 */
#include "framework/tools/FpsCounter.hpp"

#include "framework/event/FPSCounterEvent.hpp"
#include "framework/gui/GUIDispatcher.hpp"
#include "framework/system/Config.hpp"
#include "framework/utils/UtilsMovieClip.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Numbers.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/events/InputEvents.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace glisk {
namespace {

constexpr std::int64_t MEBIBYTE = 1 << 20;

void setStageRate(double rate)
{
    // A rate below 1 is ignored: decFps() at a stage rate of 1 asks for 0 and changes nothing.
    if (rate >= 1)
        runtime().stage().setFrameRate(rate);
}

/// Unlike a hit test, it leaves out what is hidden and the gaps between children.
bool isDrawnAt(const DisplayObject& object, Point global)
{
    if (!object.visible())
        return false;
    // A container counts only through its children, down to the leaves, so one without children is
    // not drawn anywhere.
    const Sprite* container = object.asSprite();
    if (!container)
        return object.hitTestPoint(global);
    return std::ranges::any_of(container->children(),
                               [&](const auto& child) { return isDrawnAt(*child, global); });
}

} // namespace

void FpsCounter::construct()
{
    VornComponent::construct();
    Log::trace("new fpsCounter {}", Config::fields().fps);
    addEventListener(Event::ADDED_TO_STAGE, {this, &FpsCounter::initialize});
    addEventListener(Event::REMOVED_FROM_STAGE, {this, &FpsCounter::destroy});
}

void FpsCounter::setParameter(std::string_view name, const Value& value)
{
    if (name == "averageA")
        setAverageA(value.toNumber());
    else if (name == "averageB")
        setAverageB(value.toNumber());
    else if (name == "precision")
        setPrecision(toInt(value.toNumber()));
    else
        VornComponent::setParameter(name, value);
}

void FpsCounter::init()
{
    Log::trace("FpsCounter :: init");
    GUIDispatcher::getInstance().addEventListener(FPSCounterEvent::WARNING,
                                                  {this, &FpsCounter::warningEvent});
    labelA_txt->setText(std::to_string(averageA()));
    labelB_txt->setText(std::to_string(averageB()));
    showExtremes();
    // Keeps compute() from calling init() again, also after the panel has left the stage and come
    // back.
    m_isInit = true;
}

void FpsCounter::initialize(const Event*)
{
    Log::trace("initialize fps");
    if (!Config::fields().fps)
        return UtilsMovieClip::free(*this);

    reset();
    m_bgLock = false;
    // Pretends that the pointer was over the panel, because bgInvisible() hides the background
    // only on the change from over to away.
    m_isOverFps = true;
    bgInvisible();
    setOnEF({this, &FpsCounter::compute});
    curFpsTxt->addEventListener(Event::CHANGE, {this, &FpsCounter::setFps});
    reset_btn->addEventListener(MouseEvent::CLICK, {this, &FpsCounter::reset});
    inc_btn->addEventListener(MouseEvent::CLICK, {this, &FpsCounter::incFps});
    dec_btn->addEventListener(MouseEvent::CLICK, {this, &FpsCounter::decFps});
}

void FpsCounter::destroy(const Event*)
{
    setOnEF({});
    // A screen that is taken apart frees the children first.
    const auto detach = [](const auto& child, EventType type, const Listener& listener) {
        if (child)
            child->removeEventListener(type, listener);
    };
    detach(curFpsTxt, Event::CHANGE, {this, &FpsCounter::setFps});
    detach(reset_btn, MouseEvent::CLICK, {this, &FpsCounter::reset});
    detach(inc_btn, MouseEvent::CLICK, {this, &FpsCounter::incFps});
    detach(dec_btn, MouseEvent::CLICK, {this, &FpsCounter::decFps});
}

void FpsCounter::incFps()
{
    setStageRate(runtime().stage().frameRate() + 1);
}

void FpsCounter::decFps()
{
    setStageRate(runtime().stage().frameRate() - 1);
}

void FpsCounter::setFps()
{
    setStageRate(toInt(parseNumber(curFpsTxt->text())));
}

void FpsCounter::setAverageA(double frames)
{
    setLength(m_windowA, frames);
}

void FpsCounter::setAverageB(double frames)
{
    setLength(m_windowB, frames);
}

void FpsCounter::setLength(Window& window, double frames)
{
    // A length of 0 or less becomes 1. The reset then clears both windows, even though only one
    // has changed.
    window.length = std::max(1, toInt(frames));
    reset();
}

void FpsCounter::reset()
{
    m_windowA.times.clear();
    m_windowB.times.clear();
    m_lastTick = 0;
    maxN = 0;
    warning = LOWEST_AT_RESET;
    showRate(*fpsATxt, "idle");
    showRate(*fpsBTxt, "idle");
}

double FpsCounter::round(double rate) const
{
    // With a precision of 2 the factor is 100: a frame of 17 ms gives 58.8235, which becomes 5882
    // and then 58.82.
    const double factor = std::pow(10, m_precision);
    return roundHalfUp(rate * factor) / factor;
}

// The first frame time after a reset runs from the start of the application. It stays out of the extremes,
// and has left each window before that shows an average. A time of 0 leaves the rate as it was.
void FpsCounter::compute()
{
    const std::int64_t now = runtime().now();
    const std::int64_t frameTime = now - std::exchange(m_lastTick, now);
    if (frameTime > 0)
        fps = round(1000.0 / static_cast<double>(frameTime));
    m_windowA.times.push_back(frameTime);
    m_windowB.times.push_back(frameTime);

    if (isDrawnAt(*this, runtime().stage().pointer()))
        bgVisible();
    else
        bgInvisible();

    // Only the first frame after a reset finds a single time here. From the second on there are at
    // least two, even with a length of 1, since updateAverage() trims the window further down.
    if (m_windowA.times.size() > 1 && frameTime > 0) {
        warning = std::min(warning, fps);
        maxN = std::max(maxN, fps);
        showExtremes();
        if (!m_isInit)
            init();
    }
    updateAverage(m_windowA, fpsA, *fpsATxt);
    updateAverage(m_windowB, fpsB, *fpsBTxt);
    showRate(*fpsTxt, numberToString(fps));
    showStageAndMemory();

    // Must follow the drawing above. A single warning colours the rates for two frames: the first
    // compute() after it keeps the colour and clears the flag, the second draws in it once more
    // and then goes back to NORMAL_COLOR.
    resetTextFormat();
    m_warningMode = false;
}

void FpsCounter::updateAverage(Window& window, double& average, TextField& field)
{
    // With a length of 20 the field stays on "idle" for 20 frames. The 21st drops the oldest time
    // and averages the 20 left: if they add up to 400 ms, the rate is 1000 * 20 / 400 = 50.
    if (std::ssize(window.times) <= window.length)
        return;
    window.times.pop_front();
    if (const double time = std::accumulate(window.times.begin(), window.times.end(), 0.0); time > 0)
        average = round(1000.0 * window.length / time);
    showRate(field, numberToString(average));
}

void FpsCounter::showExtremes()
{
    warningTxt->setText(numberToString(warning));
    if (maxTxt)
        maxTxt->setText(numberToString(maxN));
}

void FpsCounter::showRate(TextField& field, std::string_view rate) const
{
    TextFormat format = field.textFormat();
    format.color = m_rateColor;
    field.setTextFormat(format);
    field.setText(rate);
}

void FpsCounter::showStageAndMemory()
{
    const Stage& stage = runtime().stage();
    // Runs every frame, so without this test an emptied field would be filled again before a new
    // number could be typed.
    const bool beingRetyped = stage.focus() == curFpsTxt.get() && curFpsTxt->text().empty();
    if (!beingRetyped)
        curFpsTxt->setText(numberToString(stage.frameRate()));
    if (ramTxt)
        ramTxt->setText(std::to_string(Runtime::memoryInUse() / MEBIBYTE));
}

void FpsCounter::warningEvent()
{
    m_warningMode = true;
    m_rateColor = WARNING_COLOR;
}

void FpsCounter::resetTextFormat()
{
    if (!m_warningMode)
        m_rateColor = NORMAL_COLOR;
}

// Every other visit of the pointer leaves the panel up.
void FpsCounter::bgVisible()
{
    if (std::exchange(m_isOverFps, true))
        return;
    // Reached only when the pointer enters. The first visit sets the lock, and the background
    // stays when the pointer leaves; the second clears it, and the background goes.
    m_bgLock = !m_bgLock;
    mcBg->setVisible(true);
}

void FpsCounter::bgInvisible()
{
    if (std::exchange(m_isOverFps, false) && !m_bgLock)
        mcBg->setVisible(false);
}

} // namespace glisk
