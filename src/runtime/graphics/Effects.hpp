#pragma once

#include "runtime/graphics/ColorTransform.hpp"
#include "runtime/graphics/Filter.hpp"

namespace glisk {

class Surface;

/// Both work in place. An opaque surface stays opaque, and a blur repeats its edges; around any other
/// there is transparency.
void applyEffect(Surface& surface, const Filter& filter);
void applyEffect(Surface& surface, const ColorTransform& color);

/// The filter that looks the same on pixels that many times smaller.
Filter scaledFilter(const Filter& filter, double scale);

} // namespace glisk
