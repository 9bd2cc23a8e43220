#pragma once

#include "runtime/graphics/Surface.hpp"

#include <string>
#include <string_view>

namespace glisk {

/// Reads a PNG or JPEG. Throws Error for anything else, and for one that is damaged or too large.
Surface decodeImage(std::string_view bytes);
/// Throws Error when the surface is empty.
std::string encodePngImage(const Surface& surface);

} // namespace glisk
