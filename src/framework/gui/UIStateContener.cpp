/*
 * Splits the teardown in two: an event ends it after the base's part, its absence carries it on.
 */
#include "framework/gui/UIStateContener.hpp"

#include "framework/utils/UtilsMovieClip.hpp"

namespace glisk {

void UIStateContener::destroy(const Event* event)
{
    UIContener::destroy(event);
    if (event)
        return;
    destroyStates();
    UtilsMovieClip::removeAll(*this);
}

} // namespace glisk
