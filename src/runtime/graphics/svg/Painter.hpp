#pragma once

#include "runtime/core/Geometry.hpp"
#include "runtime/graphics/svg/Style.hpp"

#include <cairo.h>
#include <pugixml.hpp>

#include <string>
#include <string_view>
#include <unordered_map>

namespace glisk::svg {

/// Draws an SVG document with its viewBox fitted into `viewport`, which nothing is drawn outside of. It draws
/// figures, groups, copies, linear and radial gradients, clips and masks; other elements draw nothing.
/// Throws Error when the document cannot be read, or refers to itself or grows out of bounds, after drawing
/// what it could.
void paint(cairo_t* context, std::string_view document, const Rect& viewport);

/// Draws one parsed document on a context, element by element.
class Painter
{
public:
    Painter(cairo_t* context, pugi::xml_node root) : m_context(context), m_root(root) {}

    void paintDocument(const Rect& viewport);

private:
    void fitViewBox(const Rect& viewport);

    /// The element with that id; a null node when there is none.
    pugi::xml_node find(std::string_view id);

    /// The node after this one in document order.
    pugi::xml_node next(pugi::xml_node node) const;

    /// The element that a property such as clip-path="url(#id)" refers to.
    pugi::xml_node referenced(pugi::xml_node element, const char* name);
    /// What a copy copies.
    pugi::xml_node useTarget(pugi::xml_node use);

    /// False, noting the fault, once the drawing is too deep or has drawn too many figures.
    bool admit(int depth);

    /// Its own transform, and for a copy the place of what it copies.
    void transformBy(pugi::xml_node element);

    /// Adds the outlines of the element and all it holds or copies to the path, as a clip or a box needs
    /// them.
    void traceAll(pugi::xml_node element, int depth);

    /// The box around the element's figures, in the space it draws in: its own transform is outside it.
    Rect boxOf(pugi::xml_node element, int depth);

    /// Draws the element and all it holds or copies.
    void paintElement(pugi::xml_node element, const Style& inherited, int depth);
    void paintContent(pugi::xml_node element, const Style& style, int depth);

    /// Draws the group just drawn apart onto what lies below it, through its clip and mask.
    void composite(pugi::xml_node element, pugi::xml_node clip, pugi::xml_node mask, double opacity,
                   int depth);

    /// Within the space of the element that the clip or mask is for: its box when their units, `otherwise`
    /// where unwritten, say so.
    void enterUnits(pugi::xml_node element, pugi::xml_node target, const char* attribute,
                    const char* otherwise, int depth);

    /// Clips at once to a clip of one figure; a clip of several is filled apart, since their outlines in one
    /// path could cancel where they overlap.
    bool clipsAtOnce(pugi::xml_node clip, pugi::xml_node target, int depth);
    void fillClip(pugi::xml_node clip, pugi::xml_node target, int depth);
    void paintThroughMask(pugi::xml_node mask, pugi::xml_node target, double opacity, int depth);

    /// Sets the paint as the source; false when it paints nothing.
    bool setPaint(const Paint& paint, double opacity, const Style& style);
    void paintFigure(pugi::xml_node figure, const Style& style, double opacity);

    cairo_t* m_context;
    pugi::xml_node m_root;
    Point m_viewport;
    std::unordered_map<std::string_view, pugi::xml_node> m_ids;
    bool m_indexed = false;
    int m_figures = 0;
    std::string m_fault;
};

} // namespace glisk::svg
