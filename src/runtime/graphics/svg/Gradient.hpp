#pragma once

#include "runtime/core/Geometry.hpp"

#include <cairo.h>
#include <pugixml.hpp>

#include <functional>
#include <memory>
#include <string_view>

namespace glisk::svg {

using Finder = std::function<pugi::xml_node(std::string_view id)>;
using Pattern = std::unique_ptr<cairo_pattern_t, void (*)(cairo_pattern_t*)>;

inline Pattern own(cairo_pattern_t* pattern)
{
    return {pattern, cairo_pattern_destroy};
}

/// The pattern of a linearGradient or radialGradient for a figure whose box is `figure`, at that opacity;
/// null when it paints nothing. `find` follows a gradient's reference to the one it takes on from, and
/// `viewport` is the size that percentages in user units are of.
cairo_pattern_t* gradientPattern(pugi::xml_node gradient, const Rect& figure, double opacity,
                                 const Finder& find, Point viewport);

} // namespace glisk::svg
