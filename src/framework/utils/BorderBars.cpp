/*
 * Frames a screen with up to four black rectangles; the side bars take the full height and the
 * others the full width, so they overlap in the corners.
 */
#include "framework/utils/BorderBars.hpp"

#include "runtime/display/Shape.hpp"
#include "runtime/display/Sprite.hpp"

namespace glisk {

void addBorderBars(Sprite& container, int screenWidth, int screenHeight, int barWidth, int barHeight)
{
    constexpr std::uint32_t BLACK = 0xFF000000;
    const auto addBar = [&](double x, double y, double width, double height) {
        if (width > 0 && height > 0)
            container.addChild(make<Shape>(Drawing::rectangle({x, y, width, height}, BLACK)));
    };
    addBar(0, 0, barWidth, screenHeight);
    // On a screen 800 wide, a bar of 50 starts at 750.
    addBar(screenWidth - barWidth, 0, barWidth, screenHeight);
    addBar(0, 0, screenWidth, barHeight);
    addBar(0, screenHeight - barHeight, screenWidth, barHeight);
}

} // namespace glisk
