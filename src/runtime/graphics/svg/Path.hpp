#pragma once

#include <string_view>

struct _cairo;

namespace glisk::svg {

/// Adds the figures of SVG path data to the context's path. Malformed data is drawn up to its first fault,
/// as SVG asks.
void tracePath(_cairo* context, std::string_view data);

} // namespace glisk::svg
