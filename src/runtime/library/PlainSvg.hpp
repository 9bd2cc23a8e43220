#pragma once

#include "runtime/library/Element.hpp"

namespace glisk {

/// Throws Error unless the shape's SVG elements are plain: figures, gradients, clips, masks and copies, in
/// bounded number. A library that comes from outside gets no more than that, so that its drawings stay
/// within what the renderer is made for and quick to draw.
void requirePlainSvg(const Element& shape);

} // namespace glisk
