/*
 * Holds the stage's settings and passes questions about pointer and focus on to the runtime's
 * input, which keeps that state.
 */
#include "runtime/display/Stage.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/input/Input.hpp"

namespace glisk {

StageQuality qualityNamed(std::string_view name)
{
    const std::string lower = text::lower(name);
    if (lower == "low")
        return StageQuality::Low;
    if (lower == "medium")
        return StageQuality::Medium;
    return lower == "best" ? StageQuality::Best : StageQuality::High;
}

Stage::Stage(int width, int height) : m_width(width), m_height(height)
{
    m_stage = this;
    m_announced = true;
}

void Stage::setFrameRate(double rate)
{
    // NaN fails both comparisons, so it is refused too and the old rate stays.
    if (rate >= 1 && rate <= 1000)
        m_frameRate = rate;
    else
        Log::warning("{} is not a usable frame rate", rate);
}

void Stage::setFullScreen(bool fullScreen)
{
    // The new value is stored before the event goes out, so a listener reads it; setting the same
    // value again sends nothing.
    if (std::exchange(m_fullScreen, fullScreen) != fullScreen)
        dispatchEvent(Event(Event::FULL_SCREEN));
}

Point Stage::pointer() const
{
    const Point onScreen = runtime().input().pointer();
    return {onScreen.x - x(), onScreen.y - y()};
}

Ref<DisplayObject> Stage::focus() const
{
    auto focused = runtime().input().focus();
    // An object on another stage, or on none, counts as no focus here.
    return focused && focused->stage() == this ? focused : nullptr;
}

void Stage::setFocus(const Ref<DisplayObject>& object)
{
    runtime().input().setFocus(object);
}

} // namespace glisk
