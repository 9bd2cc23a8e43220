/*
 * Ties a sprite's teardown to the stage: construct() subscribes to its arrival, each arrival
 * subscribes to the departure, and the departure runs destroy(). The arrival listener stays, so
 * the cycle can repeat.
 */
#include "framework/gui/UIContener.hpp"

#include "framework/shell/FramingModule.hpp"
#include "framework/utils/UtilsMovieClip.hpp"
#include "framework/utils/UtilsObject.hpp"

namespace glisk {

void UIContener::construct()
{
    Sprite::construct();
    m_hashId = UtilsObject::generateHashCode(*this);
    addEventListener(Event::ADDED_TO_STAGE, {this, &UIContener::added});
}

void UIContener::added(const Event*)
{
    addEventListener(Event::REMOVED_FROM_STAGE, {this, &UIContener::removedFromStage});
}

void UIContener::initialize(const Value&) {}

void UIContener::setOnEnterFrame(std::function<void()> function)
{
    if (!m_frameModule)
        m_frameModule = make<FramingModule>();
    if (function)
        m_frameModule->doActionCall = guarded(this, std::move(function));
    else
        m_frameModule->setModeSkip();
}

void UIContener::destroy(const Event*)
{
    removeEventListener(Event::REMOVED_FROM_STAGE, {this, &UIContener::removedFromStage});
    UtilsMovieClip::recursiveStop(*this);
    // The field is emptied first, so a second destroy() finds no module and a later
    // setOnEnterFrame() makes a new one.
    if (const auto module = std::exchange(m_frameModule, nullptr))
        module->destroy();
}

} // namespace glisk
