/*
 * Builds a cairo pattern from an SVG gradient. A chain of the gradient and those it links to
 * answers each attribute from the nearest one that writes it, and takes the stops from the nearest
 * one that has any. Coordinates are read in the unit square of the figure's box or in user units,
 * and the pattern's matrix then places them on the figure.
 */
#include "runtime/graphics/svg/Gradient.hpp"

#include "runtime/graphics/svg/Style.hpp"
#include "runtime/graphics/svg/Values.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace glisk::svg {
namespace {

/// How far a gradient may take on what others have.
constexpr int LONGEST_CHAIN = 16;

/// A gradient and those it takes on unwritten attributes and stops from, nearest first.
class Chain
{
public:
    Chain(pugi::xml_node gradient, const Finder& find)
    {
        // Ends at a link that leads nowhere or to another kind of element. Gradients that link to
        // each other fill the array and stop there, which changes no answer, since the nearest one
        // wins.
        for (pugi::xml_node node = gradient; node && m_count < LONGEST_CHAIN;) {
            const std::string_view name = node.name();
            if (name != "linearGradient" && name != "radialGradient")
                break;
            m_nodes[m_count++] = node;
            const auto id = linkOf(node);
            node = id ? find(*id) : pugi::xml_node{};
        }
    }

    // An attribute that is written counts even when its value cannot be used, so it hides those
    // further along. The result points into the document's own text.
    std::optional<std::string_view> attribute(const char* name) const
    {
        for (int i = 0; i < m_count; ++i) {
            if (const auto value = m_nodes[i].attribute(name))
                return std::string_view(value.value());
        }
        return std::nullopt;
    }

    // Stops are taken over as a whole, never mixed from several gradients.
    pugi::xml_node withStops() const
    {
        for (int i = 0; i < m_count; ++i) {
            if (m_nodes[i].child("stop"))
                return m_nodes[i];
        }
        return {};
    }

private:
    std::array<pugi::xml_node, LONGEST_CHAIN> m_nodes;
    int m_count = 0;
};

void addStops(cairo_pattern_t* pattern, pugi::xml_node gradient, double opacity)
{
    double last = 0;
    for (const pugi::xml_node stop : gradient.children("stop")) {
        // Offsets never go back: 0.6 followed by 0.4 gives 0.6 twice, which makes a hard edge
        // there.
        const double offset = std::max(last, fraction(stop.attribute("offset").as_string("0")).value_or(0));
        last = offset;
        const std::uint32_t rgb = color(property(stop, "stop-color").value_or("black")).value_or(0);
        // The figure's opacity goes into every stop, since the pattern is used as the source with
        // no alpha of its own: 0.5 at an opacity of 0.5 gives 0.25.
        const double alpha = fraction(property(stop, "stop-opacity").value_or("1")).value_or(1) * opacity;
        cairo_pattern_add_color_stop_rgba(pattern, offset, channel(rgb, 16), channel(rgb, 8), channel(rgb, 0),
                                          alpha);
    }
}

cairo_extend_t extendOf(const Chain& chain)
{
    const std::string_view spread = chain.attribute("spreadMethod").value_or("pad");
    return spread == "reflect"  ? CAIRO_EXTEND_REFLECT
           : spread == "repeat" ? CAIRO_EXTEND_REPEAT
                                : CAIRO_EXTEND_PAD;
}

} // namespace

// The caller owns the pattern that is returned. The gradient's own name decides between linear and
// radial, even when its coordinates come from one of the other kind.
cairo_pattern_t* gradientPattern(pugi::xml_node gradient, const Rect& figure, double opacity,
                                 const Finder& find, Point viewport)
{
    const Chain chain(gradient, find);
    const pugi::xml_node stops = chain.withStops();
    // An attribute written nowhere also compares unequal, so the figure's box is the default.
    const bool inBox = chain.attribute("gradientUnits") != "userSpaceOnUse";
    // A box without width or height, such as a level line's, cannot carry the unit square.
    if (!stops || (inBox && (figure.width <= 0 || figure.height <= 0)))
        return nullptr;

    // Percentages are of the figure's box, which the matrix below maps to 0 to 1, or of the viewport.
    const double wide = inBox ? 1 : viewport.x;
    const double high = inBox ? 1 : viewport.y;
    // Percentages of a radius are of the diagonal divided by the square root of 2: for a viewport
    // of 300 by 400, that is 500 / 1.414, about 354. For a square it is the side.
    const double diagonal = inBox ? 1 : std::hypot(viewport.x, viewport.y) / std::sqrt(2);
    const auto coordinate = [&](const char* name, std::string_view otherwise, double whole) {
        return length(chain.attribute(name).value_or(otherwise), whole).value_or(0);
    };
    cairo_pattern_t* pattern = nullptr;
    if (std::string_view(gradient.name()) == "linearGradient") {
        pattern = cairo_pattern_create_linear(coordinate("x1", "0%", wide), coordinate("y1", "0%", high),
                                              coordinate("x2", "100%", wide), coordinate("y2", "0%", high));
    } else {
        const double cx = coordinate("cx", "50%", wide);
        const double cy = coordinate("cy", "50%", high);
        // A focus that cannot be read falls on the centre, each coordinate by itself.
        pattern = cairo_pattern_create_radial(length(chain.attribute("fx").value_or(""), wide).value_or(cx),
                                              length(chain.attribute("fy").value_or(""), high).value_or(cy),
                                              coordinate("fr", "0", diagonal), cx, cy,
                                              coordinate("r", "50%", diagonal));
    }
    addStops(pattern, stops, opacity);
    cairo_pattern_set_extend(pattern, extendOf(chain));

    cairo_matrix_t toUser;
    cairo_matrix_init_identity(&toUser);
    // A transform that cannot be read leaves the identity in place.
    if (const auto written = chain.attribute("gradientTransform"))
        toUser = transform(*written).value_or(toUser);
    if (inBox) {
        cairo_matrix_t box;
        cairo_matrix_init(&box, figure.width, 0, 0, figure.height, figure.x, figure.y);
        // The gradient's own transform comes first, within the unit square, and the box second. In
        // a box at x 10 with a width of 200, 0.5 lands at 110.
        cairo_matrix_multiply(&toUser, &toUser, &box);
    }
    // Cairo wants the way back, from user space to the pattern. A transform that flattens
    // everything has none, so nothing is painted.
    if (cairo_matrix_invert(&toUser) != CAIRO_STATUS_SUCCESS) {
        cairo_pattern_destroy(pattern);
        return nullptr;
    }
    cairo_pattern_set_matrix(pattern, &toUser);
    return pattern;
}

} // namespace glisk::svg
