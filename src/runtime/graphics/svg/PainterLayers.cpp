// Clips, masks and opacity: what draws a group apart and then onto what lies below it.
#include "runtime/graphics/svg/Figure.hpp"
#include "runtime/graphics/svg/Gradient.hpp"
#include "runtime/graphics/svg/MaskPixels.hpp"
#include "runtime/graphics/svg/Painter.hpp"

#include <algorithm>

namespace glisk::svg {

// Expects the element's drawing in the group on top of the context's stack and pops it once, so a
// caller must have pushed one group for each call. Clip, mask and opacity then act on the finished
// drawing as a whole, not on each figure.
void Painter::composite(pugi::xml_node element, pugi::xml_node clip, pugi::xml_node mask, double opacity,
                        int depth)
{
    Pattern content = own(cairo_pop_group(m_context));
    if (clip) {
        // Only coverage matters in a clip, so the group holds alpha alone. Figures filled into it
        // add up, and overlaps stay covered.
        cairo_push_group_with_content(m_context, CAIRO_CONTENT_ALPHA);
        fillClip(clip, element, depth);
        Pattern shape = own(cairo_pop_group(m_context));
        // The clipped drawing gets a group of its own, which leaves one pattern for the mask or
        // the opacity below to work on.
        cairo_push_group(m_context);
        cairo_set_source(m_context, content.get());
        cairo_mask(m_context, shape.get());
        content = own(cairo_pop_group(m_context));
    }
    cairo_set_source(m_context, content.get());
    if (mask)
        paintThroughMask(mask, element, opacity, depth);
    else
        cairo_paint_with_alpha(m_context, opacity);
}

void Painter::enterUnits(pugi::xml_node element, pugi::xml_node target, const char* attribute,
                         const char* otherwise, int depth)
{
    if (element.attribute(attribute).as_string(otherwise) != std::string_view("objectBoundingBox"))
        return;
    const Rect box = boxOf(target, depth);
    cairo_translate(m_context, box.x, box.y);
    // After this, 0 to 1 spans the box: with a box at (10, 20) sized 100 by 50, the point (0.5,
    // 0.5) lands on (60, 45). The floor keeps a flat box, such as that of a level line, from
    // making a matrix that cairo cannot invert, which would put the context in an error state.
    cairo_scale(m_context, std::max(box.width, 1e-9), std::max(box.height, 1e-9));
}

bool Painter::clipsAtOnce(pugi::xml_node clip, pugi::xml_node target, int depth)
{
    int figures = 0;
    pugi::xml_node only;
    for (const pugi::xml_node child : clip.children()) {
        if (isFigure(child.name()) || std::string_view(child.name()) == "use") {
            ++figures;
            only = child;
        }
    }
    if (figures > 1)
        return false;
    cairo_new_path(m_context);
    // The save covers the matrix only in effect: cairo keeps the path outside its saved state, so
    // the outlines traced here outlive the restore.
    cairo_save(m_context);
    enterUnits(clip, target, "clipPathUnits", "userSpaceOnUse", depth);
    transformBy(clip);
    if (only)
        traceAll(only, depth + 1);
    cairo_restore(m_context);
    // Set after the restore, which would bring the old rule back. With no figure the path is
    // empty, and clipping to it hides everything.
    cairo_set_fill_rule(m_context,
                        only ? styleOf(only, styleOf(clip, Style{})).clipRule : CAIRO_FILL_RULE_WINDING);
    cairo_clip(m_context);
    return true;
}

void Painter::fillClip(pugi::xml_node clip, pugi::xml_node target, int depth)
{
    cairo_save(m_context);
    enterUnits(clip, target, "clipPathUnits", "userSpaceOnUse", depth);
    transformBy(clip);
    const Style clipStyle = styleOf(clip, Style{});
    for (const pugi::xml_node child : clip.children()) {
        cairo_new_path(m_context);
        traceAll(child, depth + 1);
        cairo_set_fill_rule(m_context, styleOf(child, clipStyle).clipRule);
        cairo_fill(m_context);
    }
    cairo_restore(m_context);
}

void Painter::paintThroughMask(pugi::xml_node mask, pugi::xml_node target, double opacity, int depth)
{
    Rect region;
    if (mask.attribute("maskUnits").as_string() == std::string_view("userSpaceOnUse")) {
        const Point& whole = m_viewport;
        region = {lengthOf(mask, "x", whole.x, -0.1 * whole.x), lengthOf(mask, "y", whole.y, -0.1 * whole.y),
                  lengthOf(mask, "width", whole.x, 1.2 * whole.x),
                  lengthOf(mask, "height", whole.y, 1.2 * whole.y)};
    } else {
        // Unwritten bounds reach a tenth past the box on each side: a box from x 50, 100 wide,
        // gives a region from 40, 120 wide.
        const Rect box = boxOf(target, depth);
        region = {box.x + box.width * lengthOf(mask, "x", 1, -0.1),
                  box.y + box.height * lengthOf(mask, "y", 1, -0.1),
                  box.width * lengthOf(mask, "width", 1, 1.2), box.height * lengthOf(mask, "height", 1, 1.2)};
    }
    MaskPixels pixels(m_context, region);
    if (!pixels.context())
        return;
    // The painting methods draw on m_context, so it points at the mask's pixels while the children
    // are painted. It must be put back before the result is applied, and nothing may return in
    // between.
    cairo_t* const below = m_context;
    m_context = pixels.context();
    enterUnits(mask, target, "maskContentUnits", "userSpaceOnUse", depth);
    const Style maskStyle = styleOf(mask, Style{});
    for (const pugi::xml_node child : mask.children())
        paintElement(child, maskStyle, depth + 1);
    m_context = below;
    pixels.apply(m_context, opacity);
}

} // namespace glisk::svg
