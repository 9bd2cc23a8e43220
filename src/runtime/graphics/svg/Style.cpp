/*
 * Turns the attributes of an SVG element into the style it is drawn with. A style starts as a copy
 * of the parent's, and each attribute, then each declaration of the style attribute, is applied to
 * it by name. Every kind of value has a reader that gives nothing for text it cannot read, in
 * which case the value already there stays. Single properties and links can also be looked up
 * without building a style. Ids and looked-up values are views into the document's text, so the
 * document must outlive them.
 */
#include "runtime/graphics/svg/Style.hpp"

#include "runtime/core/Text.hpp"
#include "runtime/graphics/svg/Values.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace glisk::svg {
namespace {

// Nothing means unreadable and keeps the inherited paint, while a Paint of kind None is a value
// that replaces it.
std::optional<Paint> readPaint(std::string_view text)
{
    text = text::trim(text);
    if (text == "none" || text == "transparent")
        return Paint{};
    // Kept as a kind and not resolved here, since a color property may be applied after this one.
    if (text == "currentColor")
        return Paint{.kind = Paint::Kind::CurrentColor};
    if (text.starts_with("url(")) {
        const auto close = text.find(')');
        const auto id = close == text.npos ? std::nullopt : reference(text.substr(0, close + 1));
        if (!id)
            return std::nullopt;
        // "url(#a) red" gives the id "a" with 0xFF0000 to fall back on; with no readable colour
        // after the parenthesis, the fallback stays empty.
        return Paint{.kind = Paint::Kind::Server, .id = *id, .fallback = color(text.substr(close + 1))};
    }
    if (const auto rgb = color(text))
        return Paint{.kind = Paint::Kind::Color, .rgb = *rgb};
    return std::nullopt;
}

// The whole trimmed text must equal a name, in the same case.
template <class Choice, std::size_t N>
std::optional<Choice> choice(std::string_view text,
                             const std::array<std::pair<std::string_view, Choice>, N>& choices)
{
    text = text::trim(text);
    for (const auto& [name, value] : choices) {
        if (text == name)
            return value;
    }
    return std::nullopt;
}

template <class T>
void set(T& target, const std::optional<T>& value)
{
    if (value)
        target = *value;
}

std::optional<cairo_fill_rule_t> fillRule(std::string_view text)
{
    return choice(text, std::array<std::pair<std::string_view, cairo_fill_rule_t>, 2>{
                            {{"nonzero", CAIRO_FILL_RULE_WINDING}, {"evenodd", CAIRO_FILL_RULE_EVEN_ODD}}});
}

std::optional<std::vector<double>> dashes(std::string_view text)
{
    // An empty list is a value of its own, a solid line, and so replaces inherited dashes.
    if (text::trim(text) == "none")
        return std::vector<double>{};
    auto values = numbers(text);
    // One negative dash discards the whole list; cairo would put the context in an error state
    // over it.
    if (!values || std::ranges::any_of(*values, [](double value) { return value < 0; }))
        return std::nullopt;
    // Dashes that are all gaps of no length draw a solid line.
    if (std::ranges::all_of(*values, [](double value) { return value == 0; }))
        values->clear();
    return values;
}

// Names that match nothing here are passed over, which lets styleOf hand over each attribute
// without sorting them first.
void apply(Style& style, std::string_view name, std::string_view value)
{
    if (text::trim(value) == "inherit")
        return;
    // Zero passes: a stroke width of 0 is a readable value, and strokes() then turns the stroke
    // off.
    const auto positive = [](std::optional<double> number) {
        return number && *number >= 0 ? number : std::nullopt;
    };
    if (name == "fill")
        set(style.fill, readPaint(value));
    else if (name == "stroke")
        set(style.stroke, readPaint(value));
    else if (name == "fill-opacity")
        set(style.fillOpacity, fraction(value));
    else if (name == "stroke-opacity")
        set(style.strokeOpacity, fraction(value));
    else if (name == "stroke-width")
        set(style.strokeWidth, positive(length(value)));
    else if (name == "stroke-miterlimit")
        set(style.miterLimit, positive(length(value)));
    else if (name == "stroke-dasharray")
        set(style.dashes, dashes(value));
    else if (name == "stroke-dashoffset")
        set(style.dashOffset, length(value));
    else if (name == "fill-rule")
        set(style.fillRule, fillRule(value));
    else if (name == "clip-rule")
        set(style.clipRule, fillRule(value));
    else if (name == "stroke-linecap")
        set(style.lineCap, choice(value, std::array<std::pair<std::string_view, cairo_line_cap_t>, 3>{
                                             {{"butt", CAIRO_LINE_CAP_BUTT},
                                              {"round", CAIRO_LINE_CAP_ROUND},
                                              {"square", CAIRO_LINE_CAP_SQUARE}}}));
    else if (name == "stroke-linejoin")
        set(style.lineJoin, choice(value, std::array<std::pair<std::string_view, cairo_line_join_t>, 3>{
                                              {{"miter", CAIRO_LINE_JOIN_MITER},
                                               {"round", CAIRO_LINE_JOIN_ROUND},
                                               {"bevel", CAIRO_LINE_JOIN_BEVEL}}}));
    else if (name == "color")
        set(style.color, color(value));
    else if (name == "paint-order")
        style.strokeFirst = text::trim(value).starts_with("stroke");
    else if (name == "visibility")
        style.hidden = text::trim(value) != "visible";
}

/// Calls `visit` with each declaration "name: value" of a style attribute.
template <class Visit>
void declarations(std::string_view text, Visit visit)
{
    while (!text.empty()) {
        // The last declaration needs no semicolon: find then gives npos, which is cut to the
        // length of the text. The same cut below keeps the step over the semicolon from running
        // past the end.
        const auto end = std::min(text.find(';'), text.size());
        const std::string_view declaration = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        // Splits at the first colon, so a value may hold others. A piece without a colon is
        // skipped, as is the empty one between two semicolons.
        const auto colon = declaration.find(':');
        if (colon != declaration.npos)
            visit(text::trim(declaration.substr(0, colon)), text::trim(declaration.substr(colon + 1)));
    }
}

} // namespace

std::optional<std::string_view> property(pugi::xml_node element, std::string_view name)
{
    std::optional<std::string_view> found;
    // The scan goes on after a match so that the last declaration wins: "opacity:1;opacity:.5"
    // gives ".5".
    declarations(element.attribute("style").value(), [&](std::string_view key, std::string_view value) {
        if (key == name)
            found = value;
    });
    if (found)
        return found;
    // The name is copied because pugixml needs a terminated string, which a view does not promise.
    const pugi::xml_attribute attribute = element.attribute(std::string(name).c_str());
    if (!attribute)
        return std::nullopt;
    return std::string_view(attribute.value());
}

std::optional<std::string_view> linkOf(pugi::xml_node element)
{
    // An href that is present is the one used, even when it is no "#id" and xlink:href is. With
    // neither, the null attribute reads as empty text, which refers to nothing.
    const pugi::xml_attribute link =
        element.attribute("href") ? element.attribute("href") : element.attribute("xlink:href");
    return reference(link.value());
}

Style styleOf(pugi::xml_node element, const Style& inherited)
{
    Style style = inherited;
    for (const pugi::xml_attribute attribute : element.attributes())
        apply(style, attribute.name(), attribute.value());
    // Comes after the attributes because the style attribute outranks them: fill="red" with
    // style="fill:blue" fills in blue.
    declarations(element.attribute("style").value(),
                 [&](std::string_view name, std::string_view value) { apply(style, name, value); });
    return style;
}

std::optional<double> fraction(std::string_view text)
{
    const auto value = length(text);
    if (!value)
        return std::nullopt;
    // Values out of range are drawn in, not refused: 1.5 gives 1 and -0.2 gives 0.
    return std::clamp(*value, 0.0, 1.0);
}

} // namespace glisk::svg
