#pragma once

#include "runtime/core/Geometry.hpp"

#include <pugixml.hpp>

#include <string_view>

struct _cairo;

namespace glisk::svg {

/// Whether the element is a path or one of the basic shapes.
bool isFigure(std::string_view name);
/// Whether the element holds others that it draws.
bool isContainer(std::string_view name);

/// The length that an attribute holds, `otherwise` when it holds none; a percentage is of `whole`.
double lengthOf(pugi::xml_node element, const char* name, double whole = 1, double otherwise = 0);

/// Adds the figure's outline to the path in the current user space: false when it has none.
bool traceFigure(_cairo* context, pugi::xml_node figure);

/// The box around the current path in user space. Unlike cairo_path_extents, it stays tight under a turn.
Rect pathBox(_cairo* context);

} // namespace glisk::svg
