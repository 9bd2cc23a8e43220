/*
 * Walks a shape's SVG elements twice before they may be drawn. The first pass checks tags,
 * attributes and ids against fixed lists and notes each id as a target. The second counts figures
 * as they would be drawn, following references through those targets, so it can only start once
 * the first has seen the whole shape. Either pass ends with an error at the offending element.
 */
#include "runtime/library/PlainSvg.hpp"

#include "runtime/core/Text.hpp"

#include <algorithm>
#include <map>

namespace glisk {
namespace {

/// A figure counts each time it is drawn through a reference.
constexpr int MOST_FIGURES = 1000;
constexpr int DEEPEST = 16;

constexpr std::string_view ELEMENTS = " g defs path rect circle ellipse line polyline polygon linearGradient "
                                      "radialGradient stop clipPath mask use ";
constexpr std::string_view ATTRIBUTES =
    " id href d points x y x1 y1 x2 y2 cx cy fx fy r rx ry width height transform opacity color paint-order"
    " fill fill-opacity fill-rule stroke stroke-opacity stroke-width stroke-linecap stroke-linejoin"
    " offset stop-color stop-opacity gradientUnits gradientTransform clip-path mask maskUnits ";

// The spaces around the word make only whole names match, so "rec" is not found in "rect". The
// lists therefore begin and end with a space.
bool isAmong(std::string_view words, const std::string& word)
{
    return text::contains(words, " " + word + " ");
}

class Inspection
{
public:
    explicit Inspection(const Element& shape)
    {
        for (const Element& child : shape.children) {
            if (!child.isKey())
                admit(child);
        }
        countChildren(shape, 0);
    }

private:
    void admit(const Element& element)
    {
        if (!element.tag.empty() && !isAmong(ELEMENTS, element.tag))
            element.fail("a downloaded library cannot draw this");
        for (const auto& [name, value] : element.attributes) {
            if (!isAmong(ATTRIBUTES, name))
                element.fail(fmt::format("a downloaded library cannot use \"{}\"", name));
        }
        if (element.has("id")) {
            requireWord(element);
            // Each id is stored in both forms that a reference may take: "url(#a)" as in clip-path
            // and mask, and "#a" as in href.
            m_targets.emplace("url(#" + element.string("id") + ")", &element);
            if (!m_targets.emplace("#" + element.string("id"), &element).second)
                element.fail("its id is taken");
        }
        for (const Element& child : element.children)
            admit(child);
    }

    // With quotes or escapes, the renderer might follow a reference to another element than this count does.
    static void requireWord(const Element& element)
    {
        // The test for c > 0 keeps negative char values, such as bytes of UTF-8 letters, away from
        // std::isalnum, which is undefined for them.
        const auto isPlain = [](char c) { return c == '-' || c == '_' || (c > 0 && std::isalnum(c)); };
        if (!std::ranges::all_of(element.string("id"), isPlain))
            element.fail("an id is made of letters, digits, \"-\" and \"_\"");
    }

    void count(const Element& element, int depth)
    {
        // This also ends cycles, since each step through a reference goes one level deeper. A
        // group of 10 rectangles with 3 copies beside it counts 11 + 3 * 12 = 47 figures, as each
        // copy adds itself and the whole group.
        if (++m_figures > MOST_FIGURES || depth > DEEPEST)
            element.fail("the drawing is too large or too deep; does it refer to itself?");
        for (const char* name : {"href", "clip-path", "mask"}) {
            if (!element.has(name))
                continue;
            const auto target = m_targets.find(element.string(name));
            if (target == m_targets.end())
                element.fail(fmt::format("\"{}\" names nothing in the drawing", name));
            count(*target->second, depth + 1);
        }
        countChildren(element, depth);
    }

    void countChildren(const Element& element, int depth)
    {
        for (const Element& child : element.children) {
            if (!child.isKey())
                count(child, depth + 1);
        }
    }

    std::map<std::string, const Element*> m_targets;
    int m_figures = 0;
};

} // namespace

void requirePlainSvg(const Element& shape)
{
    Inspection{shape};
}

} // namespace glisk
