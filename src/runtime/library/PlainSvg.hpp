#pragma once

#include "runtime/library/Element.hpp"

namespace glisk {

/// Throws Error unless the shape's SVG elements are plain: figures, gradients, clips, masks and copies, in
/// bounded number. librsvg cannot be interrupted, and on some documents it aborts the process, so it gets
/// nothing else from a library that comes from outside.
void requirePlainSvg(const Element& shape);

} // namespace glisk
