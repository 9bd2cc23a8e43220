/*
 * Fits the screen into the window at one scale, the smaller of the two ratios, and halves what is
 * left over. A 1000x500 screen in a 1280x800 window is scaled by 1.28 to 1280x640, with 80 above
 * it.
 */
#include "host/Viewport.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/core/Numbers.hpp"

#include <algorithm>

namespace glisk {

Matrix Viewport::screenToWindow() const
{
    const double width = runtime().settings().screenWidth;
    const double height = runtime().settings().screenHeight;
    const double scale = std::min(window.width / width, window.height / height);
    return {.a = scale,
            .d = scale,
            .tx = roundHalfUp((window.width - width * scale) / 2),
            .ty = roundHalfUp((window.height - height * scale) / 2)};
}

Point Viewport::toScreen(Point inWindow) const
{
    // Without an inverse, as at scale zero, a default Matrix is applied.
    return screenToWindow().inverted().value_or(Matrix{}).apply(inWindow);
}

} // namespace glisk
