/*
 * Turns SVG shape elements into cairo paths and measures the path that results. Outlines are added
 * to whatever path the context already has, so several figures can be traced into one before it is
 * filled, clipped to or measured. Curved shapes are drawn as unit circles under a temporary scale;
 * this works because cairo_restore() brings back the matrix but leaves the path alone.
 */
#include "runtime/graphics/svg/Figure.hpp"

#include "runtime/graphics/svg/Path.hpp"
#include "runtime/graphics/svg/Values.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace glisk::svg {

bool isFigure(std::string_view name)
{
    return name == "path" || name == "rect" || name == "circle" || name == "ellipse" || name == "line" ||
           name == "polyline" || name == "polygon";
}

bool isContainer(std::string_view name)
{
    return name == "g" || name == "svg" || name == "a" || name == "symbol";
}

double lengthOf(pugi::xml_node element, const char* name, double whole, double otherwise)
{
    const auto attribute = element.attribute(name);
    // An attribute that is there but cannot be read as a length counts as missing.
    return attribute ? length(attribute.value(), whole).value_or(otherwise) : otherwise;
}

Rect pathBox(cairo_t* context)
{
    // Flattening leaves only moves, lines and closings, so each entry has at most one point and
    // curves count by where they really go, not by their control points.
    cairo_path_t* path = cairo_copy_path_flat(context);
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        // A closing has no point of its own to read.
        if (path->data[i].header.type == CAIRO_PATH_CLOSE_PATH)
            continue;
        const auto& point = path->data[i + 1].point;
        left = std::min(left, point.x);
        top = std::min(top, point.y);
        right = std::max(right, point.x);
        bottom = std::max(bottom, point.y);
    }
    cairo_path_destroy(path);
    // Left is still above right when no point was seen, and the box is then empty rather than
    // infinite.
    return left > right ? Rect{} : Rect{left, top, right - left, bottom - top};
}

bool traceFigure(cairo_t* context, pugi::xml_node figure)
{
    const std::string_view name = figure.name();
    if (name == "path") {
        tracePath(context, figure.attribute("d").value());
    } else if (name == "rect") {
        const double x = lengthOf(figure, "x"), y = lengthOf(figure, "y");
        const double width = lengthOf(figure, "width"), height = lengthOf(figure, "height");
        if (width <= 0 || height <= 0)
            return false;
        // A radius that is not given takes the other's value, and neither may pass half its side.
        // With a width of 10, a height of 20 and only ry at 8, rx becomes 5 and ry stays 8.
        const double rx = std::min(lengthOf(figure, "rx", 1, lengthOf(figure, "ry")), width / 2);
        const double ry = std::min(lengthOf(figure, "ry", 1, lengthOf(figure, "rx")), height / 2);
        // Besides giving square corners, this keeps a zero out of cairo_scale(), which would put
        // the context in an error state.
        if (rx <= 0 || ry <= 0) {
            cairo_rectangle(context, x, y, width, height);
            return true;
        }
        // Without this, the first arc would be joined by a line to the end of an earlier figure.
        cairo_new_sub_path(context);
        const auto corner = [&](double cx, double cy, double from) {
            cairo_save(context);
            cairo_translate(context, cx, cy);
            cairo_scale(context, rx, ry);
            cairo_arc(context, 0, 0, 1, from, from + std::numbers::pi / 2);
            cairo_restore(context);
        };
        // Clockwise from the top right. cairo_arc() draws a line from the current point to where
        // an arc starts, which makes the straight sides.
        corner(x + width - rx, y + ry, -std::numbers::pi / 2);
        corner(x + width - rx, y + height - ry, 0);
        corner(x + rx, y + height - ry, std::numbers::pi / 2);
        corner(x + rx, y + ry, std::numbers::pi);
        cairo_close_path(context);
    } else if (name == "circle" || name == "ellipse") {
        const double rx = lengthOf(figure, name == "circle" ? "r" : "rx");
        const double ry = name == "circle" ? rx : lengthOf(figure, "ry");
        // A zero radius has no outline, and must not reach cairo_scale() either.
        if (rx <= 0 || ry <= 0)
            return false;
        cairo_new_sub_path(context);
        cairo_save(context);
        cairo_translate(context, lengthOf(figure, "cx"), lengthOf(figure, "cy"));
        cairo_scale(context, rx, ry);
        cairo_arc(context, 0, 0, 1, 0, 2 * std::numbers::pi);
        cairo_restore(context);
        cairo_close_path(context);
    } else if (name == "line") {
        cairo_move_to(context, lengthOf(figure, "x1"), lengthOf(figure, "y1"));
        cairo_line_to(context, lengthOf(figure, "x2"), lengthOf(figure, "y2"));
    } else if (name == "polyline" || name == "polygon") {
        const auto points = numbers(figure.attribute("points").value()).value_or(std::vector<double>{});
        // A last number without a partner is ignored: five numbers make two points.
        for (std::size_t i = 0; i + 1 < points.size(); i += 2)
            (i == 0 ? cairo_move_to : cairo_line_to)(context, points[i], points[i + 1]);
        // With no point added, closing would act on an earlier figure's outline.
        if (name == "polygon" && points.size() >= 2)
            cairo_close_path(context);
    } else {
        return false;
    }
    return true;
}

} // namespace glisk::svg
