#pragma once

#include <cairo.h>
#include <pugixml.hpp>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace glisk::svg {

/// What fills or strokes a figure.
struct Paint
{
    enum class Kind
    {
        None,
        Color,
        CurrentColor,
        Server
    };

    Kind kind = Kind::None;
    std::uint32_t rgb = 0;
    /// For a server: the id of its gradient, and the colour used when there is none of that name.
    std::string_view id;
    std::optional<std::uint32_t> fallback;
};

/// The properties that an element passes on to its children.
struct Style
{
    Paint fill{.kind = Paint::Kind::Color};
    Paint stroke;
    double fillOpacity = 1;
    double strokeOpacity = 1;
    double strokeWidth = 1;
    double miterLimit = 4;
    double dashOffset = 0;
    std::vector<double> dashes;
    cairo_fill_rule_t fillRule = CAIRO_FILL_RULE_WINDING;
    cairo_fill_rule_t clipRule = CAIRO_FILL_RULE_WINDING;
    cairo_line_cap_t lineCap = CAIRO_LINE_CAP_BUTT;
    cairo_line_join_t lineJoin = CAIRO_LINE_JOIN_MITER;
    std::uint32_t color = 0;
    bool strokeFirst = false;
    bool hidden = false;

    bool fills() const { return fill.kind != Paint::Kind::None; }
    bool strokes() const { return stroke.kind != Paint::Kind::None && strokeWidth > 0; }
};

/// The element's value of a property: from its style attribute, else from the attribute of that name.
std::optional<std::string_view> property(pugi::xml_node element, std::string_view name);

/// The id that the element's href, or its older xlink:href, refers to.
std::optional<std::string_view> linkOf(pugi::xml_node element);

/// The style of an element whose parent has `inherited`. Values that cannot be read are ignored.
Style styleOf(pugi::xml_node element, const Style& inherited);

/// A number or a percentage, within 0 to 1.
std::optional<double> fraction(std::string_view text);

} // namespace glisk::svg
