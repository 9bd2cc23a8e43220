#pragma once

namespace glisk {

class Sprite;

/// Adds black bars along the sides of a screen, and along its top and bottom. A pair whose thickness is not
/// above 0 is left out.
void addBorderBars(Sprite& container, int screenWidth, int screenHeight, int barWidth, int barHeight);

} // namespace glisk
