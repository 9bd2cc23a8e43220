#pragma once

#include "host/Options.hpp"
#include "runtime/core/Geometry.hpp"

namespace glisk {

/// How the running application's screen shows in a window: as large as fits, and centred.
/// `runtime().state<Viewport>()` has the window as it was at launch.
struct Viewport
{
    Matrix screenToWindow() const;
    Point toScreen(Point inWindow) const;

    ScreenSize window;
};

} // namespace glisk
