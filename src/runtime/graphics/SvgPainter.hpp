#pragma once

#include "runtime/core/Geometry.hpp"

#include <string_view>

struct _cairo;

namespace glisk::svg {

/// Draws an SVG document with its viewBox fitted into `viewport`, which nothing is drawn outside of. It draws
/// figures, groups, copies, linear and radial gradients, clips and masks; other elements draw nothing.
/// Throws Error when the document cannot be read, or refers to itself or grows out of bounds, after drawing
/// what it could.
void paint(_cairo* context, std::string_view document, const Rect& viewport);

} // namespace glisk::svg
