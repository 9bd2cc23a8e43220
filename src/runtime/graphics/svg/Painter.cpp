/*
 * Walks an SVG document from its root and draws it on a cairo context. paintElement() is the
 * centre: it sets up an element's style, transform, clip, mask and opacity, then either paints a
 * figure or calls itself for the children or for what a copy points to. Every level saves and
 * restores the context, so an element's transform ends with it. The figure count and the first
 * fault are shared by the whole walk; a fault cuts branches short and is thrown only after the
 * rest has been drawn.
 */
#include "runtime/graphics/svg/Painter.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/graphics/svg/Figure.hpp"
#include "runtime/graphics/svg/Gradient.hpp"
#include "runtime/graphics/svg/Values.hpp"
#include "runtime/io/XmlDocument.hpp"

namespace glisk::svg {
namespace {

/// Copies and groups nest at most this deep; a document that refers to itself reaches it.
constexpr int DEEPEST = 32;
/// Figures drawn, each copy counting, so that a few copies of copies cannot take forever.
constexpr int MOST_FIGURES = 20'000;

void setColor(cairo_t* context, std::uint32_t rgb, double alpha)
{
    cairo_set_source_rgba(context, channel(rgb, 16), channel(rgb, 8), channel(rgb, 0), alpha);
}

} // namespace

void paint(cairo_t* context, std::string_view document, const Rect& viewport)
{
    // The painter's nodes point into this document, so it must outlive the painter.
    const Ref<XmlDocument> parsed = XmlDocument::parse(document);
    Painter(context, parsed->root()).paintDocument(viewport);
}

void Painter::paintDocument(const Rect& viewport)
{
    if (std::string_view(m_root.name()) != "svg")
        throw Error("the document is not SVG");
    cairo_save(m_context);
    // The clip is set before fitViewBox() changes the units, since the viewport is in the
    // caller's.
    cairo_rectangle(m_context, viewport.x, viewport.y, viewport.width, viewport.height);
    cairo_clip(m_context);
    fitViewBox(viewport);
    paintElement(m_root, Style{}, 0);
    cairo_restore(m_context);
    // Thrown after the restore, so that the caller gets the context back as it was.
    if (!m_fault.empty())
        throw Error("{}", m_fault);
}

// Leaves the context in the document's units and m_viewport as the size that gradients take
// percentages of.
void Painter::fitViewBox(const Rect& viewport)
{
    const auto box = numbers(m_root.attribute("viewBox").value());
    // Without a usable viewBox, one unit of the document is one unit of the caller's.
    if (!box || box->size() != 4 || (*box)[2] <= 0 || (*box)[3] <= 0) {
        cairo_translate(m_context, viewport.x, viewport.y);
        m_viewport = {viewport.width, viewport.height};
        return;
    }
    const Rect view{(*box)[0], (*box)[1], (*box)[2], (*box)[3]};
    m_viewport = {view.width, view.height};
    const std::string_view fit = m_root.attribute("preserveAspectRatio").as_string("xMidYMid");
    double sx = viewport.width / view.width;
    double sy = viewport.height / view.height;
    // A viewBox of 100 by 50 in a viewport of 200 by 200 has scales 2 and 4. The smaller shows all
    // of it; with "slice" the larger fills the viewport and the clip cuts the excess.
    if (!fit.starts_with("none"))
        sx = sy = fit.find("slice") != fit.npos ? std::max(sx, sy) : std::min(sx, sy);
    // How much of the space left over goes before the drawing. In the example above, a scale of 2
    // leaves 100 in height, and "YMid" puts 50 of it on top. With "none" nothing is left over, so
    // the share does not matter.
    const auto share = [&](std::string_view minimum, std::string_view middle) {
        return fit.find(minimum) != fit.npos                    ? 0.0
               : fit.find(middle) != fit.npos || fit.size() < 4 ? 0.5
                                                                : 1.0;
    };
    cairo_translate(m_context, viewport.x + (viewport.width - view.width * sx) * share("xMin", "xMid"),
                    viewport.y + (viewport.height - view.height * sy) * share("YMin", "YMid"));
    cairo_scale(m_context, sx, sy);
    // Applied to points first, so that the viewBox's corner ends up at the place found above.
    cairo_translate(m_context, -view.x, -view.y);
}

// The first call indexes the whole document, later ones only look up. An unknown id gives a null
// node, whose name is empty and matches no element kind.
pugi::xml_node Painter::find(std::string_view id)
{
    if (!m_indexed) {
        m_indexed = true;
        for (pugi::xml_node node = m_root; node; node = next(node)) {
            if (const auto attribute = node.attribute("id"))
                m_ids.emplace(attribute.value(), node);
        }
    }
    const auto found = m_ids.find(id);
    return found == m_ids.end() ? pugi::xml_node{} : found->second;
}

// Document order: first the children, then the next sibling of the node or of its nearest ancestor
// that has one. It stops at the root, whose own siblings are never visited.
pugi::xml_node Painter::next(pugi::xml_node node) const
{
    if (node.first_child())
        return node.first_child();
    for (; node && node != m_root; node = node.parent()) {
        if (node.next_sibling())
            return node.next_sibling();
    }
    return {};
}

pugi::xml_node Painter::referenced(pugi::xml_node element, const char* name)
{
    const auto value = property(element, name);
    const auto id = value ? reference(*value) : std::nullopt;
    return id ? find(*id) : pugi::xml_node{};
}

pugi::xml_node Painter::useTarget(pugi::xml_node use)
{
    const auto id = linkOf(use);
    return id ? find(*id) : pugi::xml_node{};
}

bool Painter::admit(int depth)
{
    // Depth 32 is still let through and 33 is not. Once the figures pass their limit, every later
    // element is refused, which ends the walk quickly.
    if (depth > DEEPEST || m_figures > MOST_FIGURES) {
        if (m_fault.empty())
            m_fault = "the drawing is too large or too deep; does it refer to itself?";
        return false;
    }
    return true;
}

void Painter::transformBy(pugi::xml_node element)
{
    // A transform that cannot be read is ignored, and the element is drawn without it.
    if (const auto written = element.attribute("transform")) {
        if (const auto matrix = transform(written.value()))
            cairo_transform(m_context, &*matrix);
    }
    // The shift lies inside the element's own transform: with a scale of 2, an x of 10 moves the
    // copy by 20.
    if (std::string_view(element.name()) == "use")
        cairo_translate(m_context, lengthOf(element, "x"), lengthOf(element, "y"));
}

// Adds the outlines of an element and all below it to the current path, without painting. Each
// level's transform is undone at the end, but the path keeps the points where they fell.
void Painter::traceAll(pugi::xml_node element, int depth)
{
    if (!admit(depth))
        return;
    const std::string_view name = element.name();
    cairo_save(m_context);
    transformBy(element);
    if (isFigure(name))
        traceFigure(m_context, element);
    else if (name == "use")
        traceAll(useTarget(element), depth + 1);
    else if (isContainer(name) && name != "symbol")
        for (const pugi::xml_node child : element.children())
            traceAll(child, depth + 1);
    cairo_restore(m_context);
}

// The element's own transform is left out, so the box is in the space its content is drawn in; the
// transforms of what is below it do count. The context's current path is lost.
Rect Painter::boxOf(pugi::xml_node element, int depth)
{
    cairo_new_path(m_context);
    if (isFigure(element.name()))
        traceFigure(m_context, element);
    else if (std::string_view(element.name()) == "use")
        traceAll(useTarget(element), depth + 1);
    else
        for (const pugi::xml_node child : element.children())
            traceAll(child, depth + 1);
    const Rect box = pathBox(m_context);
    cairo_new_path(m_context);
    return box;
}

void Painter::paintElement(pugi::xml_node element, const Style& inherited, int depth)
{
    const std::string_view name = element.name();
    const bool figure = isFigure(name);
    // Elements of other kinds, such as "defs" or "clipPath", end here along with all they hold,
    // and so does a hidden branch. This comes before the save, so that saves and restores stay
    // paired.
    if (!(figure || isContainer(name) || name == "use") || property(element, "display") == "none" ||
        !admit(depth))
        return;
    const Style style = styleOf(element, inherited);
    cairo_save(m_context);
    // Before the clip and mask are looked at, as they apply in the element's own space.
    transformBy(element);
    // Read from the element itself and not from the inherited style, since it applies to the
    // element's result as a whole.
    const double opacity = fraction(property(element, "opacity").value_or("1")).value_or(1);
    const pugi::xml_node clip = referenced(element, "clip-path");
    const pugi::xml_node mask = referenced(element, "mask");
    // A reference to another kind of element is treated as if it were not there.
    const bool clipped = clip && std::string_view(clip.name()) == "clipPath";
    const bool masked = mask && std::string_view(mask.name()) == "mask";
    // When this is true, the clip needs no group, and composite() below is not given it.
    const bool simpleClip = clipped && clipsAtOnce(clip, element, depth);
    // A figure painted once takes its opacity as its paint's; anything else is drawn apart first.
    const bool apart = masked || (clipped && !simpleClip) ||
                       (opacity < 1 && !(figure && !(style.fills() && style.strokes())));
    // From here on, drawing goes to a separate layer. Painted straight on the target at half
    // opacity, a stroke would let the fill show through where the two overlap.
    if (apart)
        cairo_push_group(m_context);
    // Inside a group the figure is painted in full, because composite() gets the opacity;
    // otherwise it would count twice. A container or copy with an opacity below 1 always has a
    // group, so paintContent() needs none.
    if (figure)
        paintFigure(element, style, apart ? 1 : opacity);
    else
        paintContent(element, style, depth);
    if (apart)
        composite(element, clipped && !simpleClip ? clip : pugi::xml_node{}, masked ? mask : pugi::xml_node{},
                  opacity, depth);
    cairo_restore(m_context);
}

void Painter::paintContent(pugi::xml_node element, const Style& style, int depth)
{
    if (std::string_view(element.name()) == "use") {
        const pugi::xml_node target = useTarget(element);
        // A copy of itself is skipped quietly. Longer circles go on until admit() stops them.
        if (target && target != element)
            paintElement(target, style, depth + 1);
        return;
    }
    for (const pugi::xml_node child : element.children())
        paintElement(child, style, depth + 1);
}

// Makes the paint the context's source. When it returns false the source is still the former one,
// so the caller must not paint. A gradient is fitted to the current path, which must therefore be
// the figure's outline.
bool Painter::setPaint(const Paint& paint, double opacity, const Style& style)
{
    switch (paint.kind) {
    case Paint::Kind::None:
        return false;
    case Paint::Kind::Color:
        setColor(m_context, paint.rgb, opacity);
        return true;
    case Paint::Kind::CurrentColor:
        setColor(m_context, style.color, opacity);
        return true;
    case Paint::Kind::Server:
        break;
    }
    const pugi::xml_node server = find(paint.id);
    const std::string_view name = server.name();
    // An id that is not found ends up here too, and the fallback colour, if there is one, takes
    // over.
    if (name != "linearGradient" && name != "radialGradient") {
        if (paint.fallback)
            setColor(m_context, *paint.fallback, opacity);
        return paint.fallback.has_value();
    }
    // The context keeps its own reference to the pattern, so this one may go when the method ends.
    const Pattern pattern = own(gradientPattern(
        server, pathBox(m_context), opacity, [this](std::string_view id) { return find(id); }, m_viewport));
    if (!pattern)
        return false;
    cairo_set_source(m_context, pattern.get());
    return true;
}

void Painter::paintFigure(pugi::xml_node figure, const Style& style, double opacity)
{
    // Counted before anything can return, so hidden figures and those without an outline use up
    // the limit as well.
    ++m_figures;
    cairo_new_path(m_context);
    if (style.hidden || !traceFigure(m_context, figure))
        return;
    const auto fill = [&] {
        // A line encloses no area, so only its stroke is painted.
        if (std::string_view(figure.name()) != "line" &&
            setPaint(style.fill, style.fillOpacity * opacity, style)) {
            cairo_set_fill_rule(m_context, style.fillRule);
            // The path is kept for the stroke, and for setPaint(), which measures it again.
            cairo_fill_preserve(m_context);
        }
    };
    const auto stroke = [&] {
        // The width is checked first, so that no gradient is built for a stroke that would not
        // show.
        if (style.strokeWidth <= 0 || !setPaint(style.stroke, style.strokeOpacity * opacity, style))
            return;
        cairo_set_line_width(m_context, style.strokeWidth);
        cairo_set_line_cap(m_context, style.lineCap);
        cairo_set_line_join(m_context, style.lineJoin);
        cairo_set_miter_limit(m_context, style.miterLimit);
        // With no dashes the count is 0, which cairo takes as a solid line.
        cairo_set_dash(m_context, style.dashes.data(), static_cast<int>(style.dashes.size()),
                       style.dashOffset);
        cairo_stroke_preserve(m_context);
    };
    // The later one covers the other where they overlap, which is the inner half of the stroke.
    if (style.strokeFirst) {
        stroke();
        fill();
    } else {
        fill();
        stroke();
    }
    // The path is not part of what cairo_restore() brings back, so it would otherwise stay on the
    // context after the figure.
    cairo_new_path(m_context);
}

} // namespace glisk::svg
