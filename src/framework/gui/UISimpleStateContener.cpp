/*
 * Wraps a state container in two stage subscriptions, and on an explicit destroy() releases
 * everything.
 */
#include "framework/gui/UISimpleStateContener.hpp"

#include "framework/utils/UtilsMovieClip.hpp"

namespace glisk {

void UISimpleStateContener::construct()
{
    WithStates::construct();
    addEventListener(Event::ADDED_TO_STAGE, {this, &UISimpleStateContener::added});
}

void UISimpleStateContener::added(const Event*)
{
    addEventListener(Event::REMOVED_FROM_STAGE, {this, &UISimpleStateContener::removedFromStage});
}

void UISimpleStateContener::destroy(const Event*)
{
    // Both listeners go first, so that leaving the stage from here on no longer calls
    // removedFromStage().
    removeEventListener(Event::ADDED_TO_STAGE, {this, &UISimpleStateContener::added});
    removeEventListener(Event::REMOVED_FROM_STAGE, {this, &UISimpleStateContener::removedFromStage});
    destroyStates();
    UtilsMovieClip::free(*this);
}

} // namespace glisk
