#pragma once

#include "runtime/core/Geometry.hpp"

#include <array>
#include <variant>

namespace glisk {

/// A box blur that many pixels across, run `passes` times.
struct BlurFilter
{
    double blurX = 4;
    double blurY = 4;
    int passes = 1;

    bool operator==(const BlurFilter&) const = default;
};

/// Four rows (red, green, blue, alpha) of four weights and an offset on the 0 to 255 scale.
struct ColorMatrixFilter
{
    std::array<double, 20> matrix{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    bool operator==(const ColorMatrixFilter&) const = default;
};

using Filter = std::variant<BlurFilter, ColorMatrixFilter>;

/// The rectangle that the filter's output covers.
Rect filterRect(const Filter& filter, const Rect& input);

} // namespace glisk
