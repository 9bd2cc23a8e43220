#pragma once

namespace glisk {

/// Each channel (0 to 255) becomes channel x multiplier + offset.
struct ColorTransform
{
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double alphaMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;
    double alphaOffset = 0;

    /// Whether it does more than fade.
    bool changesColor() const { return *this != ColorTransform{.alphaMultiplier = alphaMultiplier}; }

    bool operator==(const ColorTransform&) const = default;
};

} // namespace glisk
