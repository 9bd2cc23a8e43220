/*
 * Parses an SVG document and paints it into a viewport of a Cairo context. A Painter walks the
 * tree recursively, passing each element's resolved style to its children, and turns every figure
 * into a Cairo path that is then filled and stroked. Clips, masks and shared opacity may need an
 * element drawn into a group first, which is put onto the picture afterwards. The walk shares one
 * context, its current path, an index of ids and a count of figures, so the order of saving,
 * tracing and painting matters. Going past the limits on depth or figures stops further drawing
 * and is reported once the context is restored.
 */
#include "runtime/graphics/SvgPainter.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/graphics/SvgGradient.hpp"
#include "runtime/graphics/SvgPath.hpp"
#include "runtime/graphics/SvgStyle.hpp"
#include "runtime/graphics/SvgValues.hpp"
#include "runtime/io/XmlDocument.hpp"

#include <cairo.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <unordered_map>

namespace glisk::svg {
namespace {

/// Copies and groups nest at most this deep; a document that refers to itself reaches it.
constexpr int DEEPEST = 32;
/// Figures drawn, each copy counting, so that a few copies of copies cannot take forever.
constexpr int MOST_FIGURES = 20'000;
/// The side of a mask's pixels.
constexpr int LARGEST_MASK = 8192;

using Pattern = std::unique_ptr<cairo_pattern_t, void (*)(cairo_pattern_t*)>;

// Takes over the caller's reference, which is dropped when the pointer goes.
Pattern own(cairo_pattern_t* pattern)
{
    return {pattern, cairo_pattern_destroy};
}

bool isFigure(std::string_view name)
{
    return name == "path" || name == "rect" || name == "circle" || name == "ellipse" || name == "line" ||
           name == "polyline" || name == "polygon";
}

bool isContainer(std::string_view name)
{
    return name == "g" || name == "svg" || name == "a" || name == "symbol";
}

// A missing attribute and one that cannot be read as a length both give `otherwise`.
double number(pugi::xml_node element, const char* name, double whole = 1, double otherwise = 0)
{
    const auto attribute = element.attribute(name);
    return attribute ? length(attribute.value(), whole).value_or(otherwise) : otherwise;
}

void setColor(cairo_t* context, std::uint32_t rgb, double alpha)
{
    const auto channel = [rgb](int shift) { return (rgb >> shift & 0xFF) / 255.0; };
    cairo_set_source_rgba(context, channel(16), channel(8), channel(0), alpha);
}

/// The box around the current path in user space. Unlike cairo_path_extents, it stays tight under a turn.
Rect pathBox(cairo_t* context)
{
    // Flattening turns curves into short lines, so every entry but a closing one is a header
    // followed by one point.
    cairo_path_t* path = cairo_copy_path_flat(context);
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        if (path->data[i].header.type == CAIRO_PATH_CLOSE_PATH)
            continue;
        const auto& point = path->data[i + 1].point;
        left = std::min(left, point.x);
        top = std::min(top, point.y);
        right = std::max(right, point.x);
        bottom = std::max(bottom, point.y);
    }
    cairo_path_destroy(path);
    // Without any points, left is still infinite and above right, which gives an empty box. A
    // single point gives a box of no size at its place.
    return left > right ? Rect{} : Rect{left, top, right - left, bottom - top};
}

/// The figure's outline in the current user space: false when it has none.
bool traceFigure(cairo_t* context, pugi::xml_node figure)
{
    const std::string_view name = figure.name();
    if (name == "path") {
        tracePath(context, figure.attribute("d").value());
    } else if (name == "rect") {
        const double x = number(figure, "x"), y = number(figure, "y");
        const double width = number(figure, "width"), height = number(figure, "height");
        if (width <= 0 || height <= 0)
            return false;
        // A missing radius takes the value of the other, and then each is held to half its own
        // side. With a width of 20, a height of 10 and only ry = 8, rx becomes 8 and ry becomes 5.
        const double rx = std::min(number(figure, "rx", 1, number(figure, "ry")), width / 2);
        const double ry = std::min(number(figure, "ry", 1, number(figure, "rx")), height / 2);
        if (rx <= 0 || ry <= 0) {
            cairo_rectangle(context, x, y, width, height);
            return true;
        }
        cairo_new_sub_path(context);
        // An elliptic quarter is a unit arc under a scaled matrix. Restoring undoes the matrix but
        // not the path, and each arc is joined to the end of the one before by a straight line.
        const auto corner = [&](double cx, double cy, double from) {
            cairo_save(context);
            cairo_translate(context, cx, cy);
            cairo_scale(context, rx, ry);
            cairo_arc(context, 0, 0, 1, from, from + std::numbers::pi / 2);
            cairo_restore(context);
        };
        // The corners go round from the top right, through the bottom right and bottom left, to
        // the top left; another order would cross the sides.
        corner(x + width - rx, y + ry, -std::numbers::pi / 2);
        corner(x + width - rx, y + height - ry, 0);
        corner(x + rx, y + height - ry, std::numbers::pi / 2);
        corner(x + rx, y + ry, std::numbers::pi);
        cairo_close_path(context);
    } else if (name == "circle" || name == "ellipse") {
        const double rx = number(figure, name == "circle" ? "r" : "rx");
        const double ry = name == "circle" ? rx : number(figure, "ry");
        if (rx <= 0 || ry <= 0)
            return false;
        // Several figures can share one path when a clip or a box is traced. Without a new
        // sub-path, a line would run from the last figure's end to this circle.
        cairo_new_sub_path(context);
        cairo_save(context);
        cairo_translate(context, number(figure, "cx"), number(figure, "cy"));
        cairo_scale(context, rx, ry);
        cairo_arc(context, 0, 0, 1, 0, 2 * std::numbers::pi);
        cairo_restore(context);
        cairo_close_path(context);
    } else if (name == "line") {
        cairo_move_to(context, number(figure, "x1"), number(figure, "y1"));
        cairo_line_to(context, number(figure, "x2"), number(figure, "y2"));
    } else if (name == "polyline" || name == "polygon") {
        const auto points = numbers(figure.attribute("points").value()).value_or(std::vector<double>{});
        // Coordinates go in pairs and an odd one at the end is dropped, so five numbers make two
        // points. A list that cannot be read counts as empty.
        for (std::size_t i = 0; i + 1 < points.size(); i += 2)
            (i == 0 ? cairo_move_to : cairo_line_to)(context, points[i], points[i + 1]);
        if (name == "polygon" && points.size() >= 2)
            cairo_close_path(context);
    } else {
        return false;
    }
    return true;
}

/// A mask's pixels, made from the luminance of what its content drew, in the target's device space.
class MaskPixels
{
public:
    // Only the part of the region inside the target's clip gets pixels. It is widened to whole
    // device pixels: from 10.4 to 20.2 the origin is 10 and the width 21 - 10 = 11.
    MaskPixels(cairo_t* target, const Rect& region)
    {
        double left = 0, top = 0, right = 0, bottom = 0;
        cairo_clip_extents(target, &left, &top, &right, &bottom);
        const Rect visible = Rect{left, top, right - left, bottom - top}.intersection(region);
        cairo_matrix_t matrix;
        cairo_get_matrix(target, &matrix);
        const Rect device =
            Matrix{matrix.xx, matrix.yx, matrix.xy, matrix.yy, matrix.x0, matrix.y0}.apply(visible);
        m_x = static_cast<int>(std::floor(device.x));
        m_y = static_cast<int>(std::floor(device.y));
        const int width = std::clamp(static_cast<int>(std::ceil(device.right())) - m_x, 0, LARGEST_MASK);
        const int height = std::clamp(static_cast<int>(std::ceil(device.bottom())) - m_y, 0, LARGEST_MASK);
        // The surface and context stay null here, so callers must test context() before they draw
        // or apply.
        if (width == 0 || height == 0)
            return;
        m_surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        m_context = cairo_create(m_surface);
        // Moves the origin to the first pixel of the mask. Otherwise the matrix is the target's,
        // so content lands on the same device pixels as what it masks.
        matrix.x0 -= m_x;
        matrix.y0 -= m_y;
        cairo_set_matrix(m_context, &matrix);
        // The pixels cover a box in device space, which under a turn is larger than the region, so
        // the region itself must clip as well.
        cairo_rectangle(m_context, region.x, region.y, region.width, region.height);
        cairo_clip(m_context);
    }

    ~MaskPixels()
    {
        if (m_context)
            cairo_destroy(m_context);
        if (m_surface)
            cairo_surface_destroy(m_surface);
    }

    // The destructor releases plain pointers, and a copy would release them a second time.
    MaskPixels(const MaskPixels&) = delete;
    MaskPixels& operator=(const MaskPixels&) = delete;

    /// Where the content draws; null when the mask covers nothing that can be seen.
    cairo_t* context() const { return m_context; }

    /// Paints the target's source through the mask, at that opacity.
    void apply(cairo_t* target, double opacity)
    {
        // Works once only: it overwrites the colours with alpha, so a second call would find no
        // luminance and hide everything. Cairo must be told before and after its pixels are
        // touched directly.
        cairo_surface_flush(m_surface);
        unsigned char* bytes = cairo_image_surface_get_data(m_surface);
        const int stride = cairo_image_surface_get_stride(m_surface);
        for (int y = 0; y < cairo_image_surface_get_height(m_surface); ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(bytes + static_cast<std::ptrdiff_t>(y) * stride);
            for (int x = 0; x < cairo_image_surface_get_width(m_surface); ++x) {
                const std::uint32_t pixel = row[x];
                // The colours are already multiplied by the alpha, as the luminance must be.
                const double luminance =
                    0.2125 * (pixel >> 16 & 0xFF) + 0.7154 * (pixel >> 8 & 0xFF) + 0.0721 * (pixel & 0xFF);
                // Only the alpha byte is filled, as that is all a mask uses. An opaque red pixel
                // has a luminance of 0.2125 * 255, about 54, and lets through 54 of 255 at full
                // opacity.
                row[x] = static_cast<std::uint32_t>(std::lround(std::min(luminance * opacity, 255.0))) << 24;
            }
        }
        cairo_surface_mark_dirty(m_surface);
        cairo_save(target);
        // The mask's origin is in device pixels, so the matrix must be out of the way. The source
        // stays in place, being tied to the matrix in force when it was set.
        cairo_identity_matrix(target);
        cairo_mask_surface(target, m_surface, m_x, m_y);
        cairo_restore(target);
    }

private:
    cairo_surface_t* m_surface = nullptr;
    cairo_t* m_context = nullptr;
    // The device pixel of the target that the mask's first pixel covers.
    int m_x = 0;
    int m_y = 0;
};

// Serves one document: the figure count, the fault and the index of ids are not reset.
class Painter
{
public:
    Painter(cairo_t* context, pugi::xml_node root) : m_context(context), m_root(root) {}

    void paintDocument(const Rect& viewport)
    {
        if (std::string_view(m_root.name()) != "svg")
            throw Error("the document is not SVG");
        cairo_save(m_context);
        // The clip is set before the view box changes the scale, while the viewport's own numbers
        // still apply.
        cairo_rectangle(m_context, viewport.x, viewport.y, viewport.width, viewport.height);
        cairo_clip(m_context);
        fitViewBox(viewport);
        paintElement(m_root, Style{}, 0);
        cairo_restore(m_context);
        // Thrown only after the restore, so the caller gets its context back in its former state,
        // with whatever was drawn up to the limit still on it.
        if (!m_fault.empty())
            throw Error("{}", m_fault);
    }

private:
    void fitViewBox(const Rect& viewport)
    {
        const auto box = numbers(m_root.attribute("viewBox").value());
        // Without a usable view box nothing is scaled, and one unit of the document is one unit of
        // the viewport.
        if (!box || box->size() != 4 || (*box)[2] <= 0 || (*box)[3] <= 0) {
            cairo_translate(m_context, viewport.x, viewport.y);
            m_viewport = {viewport.width, viewport.height};
            return;
        }
        const Rect view{(*box)[0], (*box)[1], (*box)[2], (*box)[3]};
        // From here on the viewport is measured in the document's units, which is what masks and
        // gradients are resolved against.
        m_viewport = {view.width, view.height};
        const std::string_view fit = m_root.attribute("preserveAspectRatio").as_string("xMidYMid");
        double sx = viewport.width / view.width;
        double sy = viewport.height / view.height;
        // A view of 100 by 100 in a viewport of 200 by 100 gives scales of 2 and 1. The lesser
        // shows it whole, "slice" takes the greater and lets the clip cut the overflow, and "none"
        // keeps both.
        if (!fit.starts_with("none"))
            sx = sy = fit.find("slice") != fit.npos ? std::max(sx, sy) : std::min(sx, sy);
        // The share of the spare room that goes before the picture: none, half or all. In that
        // example 100 units are spare in width, so the middle moves it by 50. With "none" no room
        // is spare and the share has no effect.
        const auto share = [&](std::string_view minimum, std::string_view middle) {
            return fit.find(minimum) != fit.npos                    ? 0.0
                   : fit.find(middle) != fit.npos || fit.size() < 4 ? 0.5
                                                                    : 1.0;
        };
        // Cairo applies the last of these first: a point is moved by the view's corner, then
        // scaled, then put in its place in the viewport.
        cairo_translate(m_context, viewport.x + (viewport.width - view.width * sx) * share("xMin", "xMid"),
                        viewport.y + (viewport.height - view.height * sy) * share("YMin", "YMid"));
        cairo_scale(m_context, sx, sy);
        cairo_translate(m_context, -view.x, -view.y);
    }

    pugi::xml_node find(std::string_view id)
    {
        // The index is built at the first lookup, so a document without references never pays for
        // it. When an id occurs twice, emplace keeps the first in document order.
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

    /// The node after this one in document order.
    pugi::xml_node next(pugi::xml_node node) const
    {
        if (node.first_child())
            return node.first_child();
        // Climbs until an ancestor has a sibling, and stops at the root so that the walk never
        // leaves it.
        for (; node && node != m_root; node = node.parent()) {
            if (node.next_sibling())
                return node.next_sibling();
        }
        return {};
    }

    // A missing property, a value that is no reference and an unknown id all give a null node,
    // which callers test or which has an empty name.
    pugi::xml_node referenced(pugi::xml_node element, const char* name)
    {
        const auto value = property(element, name);
        const auto id = value ? reference(*value) : std::nullopt;
        return id ? find(*id) : pugi::xml_node{};
    }

    pugi::xml_node useTarget(pugi::xml_node use)
    {
        // The plain attribute wins when both are there.
        const auto link = use.attribute("href") ? use.attribute("href") : use.attribute("xlink:href");
        const auto id = reference(link.value());
        return id ? find(*id) : pugi::xml_node{};
    }

    // Painting and tracing both ask here before they enter an element. Depth 32 still passes and
    // 33 does not. A refusal does not throw, so every save and group on the way is still closed;
    // the first one leaves the message for paintDocument.
    bool admit(int depth)
    {
        if (depth > DEEPEST || m_figures > MOST_FIGURES) {
            if (m_fault.empty())
                m_fault = "the drawing is too large or too deep; does it refer to itself?";
            return false;
        }
        return true;
    }

    /// Its own transform, and for a copy the place of what it copies.
    void transformBy(pugi::xml_node element)
    {
        // A transform that cannot be read leaves the matrix as it is. The place of a copy comes
        // second and is thus measured inside the transform.
        if (const auto written = element.attribute("transform")) {
            if (const auto matrix = transform(written.value()))
                cairo_transform(m_context, &*matrix);
        }
        if (std::string_view(element.name()) == "use")
            cairo_translate(m_context, number(element, "x"), number(element, "y"));
    }

    /// Adds the outlines of the element and all it holds or copies to the path, as a clip or a box needs
    /// them.
    void traceAll(pugi::xml_node element, int depth)
    {
        if (!admit(depth))
            return;
        const std::string_view name = element.name();
        // Saving covers the matrix, not the path, so the outlines added here outlast the restore
        // and keep their transformed places.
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

    /// The box around the element's figures, in the space it draws in: its own transform is outside it.
    Rect boxOf(pugi::xml_node element, int depth)
    {
        // This discards the current path, so a box must be measured before the outline that
        // depends on it is traced.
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

    void paintElement(pugi::xml_node element, const Style& inherited, int depth)
    {
        const std::string_view name = element.name();
        const bool figure = isFigure(name);
        // Definitions such as gradients, clips and masks are not in the list, so they and their
        // children are passed over here and drawn only through a reference.
        if (!(figure || isContainer(name) || name == "use") || property(element, "display") == "none" ||
            !admit(depth))
            return;
        const Style style = styleOf(element, inherited);
        cairo_save(m_context);
        transformBy(element);
        const double opacity = fraction(property(element, "opacity").value_or("1")).value_or(1);
        const pugi::xml_node clip = referenced(element, "clip-path");
        const pugi::xml_node mask = referenced(element, "mask");
        const bool clipped = clip && std::string_view(clip.name()) == "clipPath";
        const bool masked = mask && std::string_view(mask.name()) == "mask";
        // Despite its name, this call also sets the clip when it returns true. It has to run after
        // the element's transform and before a group is opened, so that the clip holds for all
        // that follows.
        const bool simpleClip = clipped && clipsAtOnce(clip, element, depth);
        // A figure painted once takes its opacity as its paint's; anything else is drawn apart first.
        const bool apart = masked || (clipped && !simpleClip) ||
                           (opacity < 1 && !(figure && !(style.fills() && style.strokes())));
        // A stroke covers half its width of the fill. At half opacity the fill would show through
        // it if each were faded by itself, so such a figure is drawn whole and faded as one.
        if (apart)
            cairo_push_group(m_context);
        // The opacity is applied once: here through the paint, or in composite when the element is
        // drawn apart.
        if (figure)
            paintFigure(element, style, apart ? 1 : opacity);
        else
            paintContent(element, style, depth);
        if (apart)
            composite(element, clipped && !simpleClip ? clip : pugi::xml_node{},
                      masked ? mask : pugi::xml_node{}, opacity, depth);
        cairo_restore(m_context);
    }

    void paintContent(pugi::xml_node element, const Style& style, int depth)
    {
        if (std::string_view(element.name()) == "use") {
            // The copy inherits from the element that refers to it, not from where the original
            // stands. A direct reference to itself is ignored, and longer circles end at the depth
            // limit.
            const pugi::xml_node target = useTarget(element);
            if (target && target != element)
                paintElement(target, style, depth + 1);
            return;
        }
        for (const pugi::xml_node child : element.children())
            paintElement(child, style, depth + 1);
    }

    /// Draws the group just drawn apart onto what lies below it, through its clip and mask.
    void composite(pugi::xml_node element, pugi::xml_node clip, pugi::xml_node mask, double opacity,
                   int depth)
    {
        // Closes the group that paintElement opened, so each push there needs exactly one call
        // here.
        Pattern content = own(cairo_pop_group(m_context));
        if (clip) {
            // Several figures make one shape here, of which only the alpha is kept. The content is
            // then drawn through it into a second group, which leaves the later painting free to
            // use a mask as well.
            cairo_push_group_with_content(m_context, CAIRO_CONTENT_ALPHA);
            fillClip(clip, element, depth);
            Pattern shape = own(cairo_pop_group(m_context));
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

    /// Within the space of the element that the clip or mask is for: its box when their units say so.
    void enterUnits(pugi::xml_node element, pugi::xml_node target, const char* attribute,
                    std::string_view inBox, int depth)
    {
        // `inBox` is the value assumed when the attribute is missing. It is passed on as a C
        // string, so it must end in a null character, as the literals given here do.
        if (element.attribute(attribute).as_string(inBox.data()) != std::string_view("objectBoundingBox"))
            return;
        // The box is measured in the target's own space, so this must come before the clip's or
        // the content's transforms. Afterwards 0 to 1 spans the box: in one at (10, 20) of 100 by
        // 40, the point (0.5, 0.5) lands on (60, 40).
        const Rect box = boxOf(target, depth);
        cairo_translate(m_context, box.x, box.y);
        // A horizontal or vertical line has a box without height or width, and scaling by zero
        // would put the context into a lasting error.
        cairo_scale(m_context, std::max(box.width, 1e-9), std::max(box.height, 1e-9));
    }

    /// Clips at once to a clip of one figure; a clip of several is filled apart, since their outlines in one
    /// path could cancel where they overlap.
    bool clipsAtOnce(pugi::xml_node clip, pugi::xml_node target, int depth)
    {
        int figures = 0;
        pugi::xml_node only;
        for (const pugi::xml_node child : clip.children()) {
            if (isFigure(child.name()) || std::string_view(child.name()) == "use") {
                ++figures;
                only = child;
            }
        }
        // Nothing has been changed yet, so the caller can still take the slower way through a
        // group.
        if (figures > 1)
            return false;
        // A clip without figures leaves this path empty, and clipping to an empty path hides the
        // element altogether.
        cairo_new_path(m_context);
        cairo_save(m_context);
        enterUnits(clip, target, "clipPathUnits", "userSpaceOnUse", depth);
        transformBy(clip);
        if (only)
            traceAll(only, depth + 1);
        // The restore must come before the clip, since it would undo it. The traced path survives
        // and already holds its final places.
        cairo_restore(m_context);
        cairo_set_fill_rule(m_context,
                            only ? styleOf(only, styleOf(clip, Style{})).clipRule : CAIRO_FILL_RULE_WINDING);
        cairo_clip(m_context);
        return true;
    }

    void fillClip(pugi::xml_node clip, pugi::xml_node target, int depth)
    {
        cairo_save(m_context);
        enterUnits(clip, target, "clipPathUnits", "userSpaceOnUse", depth);
        transformBy(clip);
        const Style clipStyle = styleOf(clip, Style{});
        // Each child is filled by itself, so figures that overlap add up, and each can have its
        // own fill rule.
        for (const pugi::xml_node child : clip.children()) {
            cairo_new_path(m_context);
            traceAll(child, depth + 1);
            cairo_set_fill_rule(m_context, styleOf(child, clipStyle).clipRule);
            cairo_fill(m_context);
        }
        cairo_restore(m_context);
    }

    void paintThroughMask(pugi::xml_node mask, pugi::xml_node target, double opacity, int depth)
    {
        Rect region;
        // In the document's units the defaults are a tenth of the viewport beyond each side.
        // Otherwise the numbers are shares of the target's box: one that starts at 50 and is 100
        // wide gives a region from 40, 120 wide.
        if (mask.attribute("maskUnits").as_string() == std::string_view("userSpaceOnUse")) {
            const Point& whole = m_viewport;
            region = {number(mask, "x", whole.x, -0.1 * whole.x), number(mask, "y", whole.y, -0.1 * whole.y),
                      number(mask, "width", whole.x, 1.2 * whole.x),
                      number(mask, "height", whole.y, 1.2 * whole.y)};
        } else {
            const Rect box = boxOf(target, depth);
            region = {box.x + box.width * number(mask, "x", 1, -0.1),
                      box.y + box.height * number(mask, "y", 1, -0.1),
                      box.width * number(mask, "width", 1, 1.2), box.height * number(mask, "height", 1, 1.2)};
        }
        MaskPixels pixels(m_context, region);
        // Without visible pixels the mask lets nothing through, so the content is dropped.
        if (!pixels.context())
            return;
        // The mask's content is painted by the same methods, which draw on m_context, so it points
        // to the mask meanwhile. It must point back before apply, whose target still has the
        // content as its source.
        cairo_t* const below = m_context;
        m_context = pixels.context();
        enterUnits(mask, target, "maskContentUnits", "userSpaceOnUse", depth);
        // The content inherits from the mask, not from the element it is applied to.
        const Style maskStyle = styleOf(mask, Style{});
        for (const pugi::xml_node child : mask.children())
            paintElement(child, maskStyle, depth + 1);
        m_context = below;
        pixels.apply(m_context, opacity);
    }

    /// Sets the paint as the source; false when it paints nothing.
    bool setPaint(const Paint& paint, double opacity, const Style& style)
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
        // An unknown id gives a null node with an empty name, so it ends here too. The fallback
        // colour then decides whether anything is painted.
        if (name != "linearGradient" && name != "radialGradient") {
            if (paint.fallback)
                setColor(m_context, *paint.fallback, opacity);
            return paint.fallback.has_value();
        }
        // The gradient gets the box of the current path, so the figure must be traced already and
        // its path still there.
        const Pattern pattern = own(gradientPattern(
            server, pathBox(m_context), opacity, [this](std::string_view id) { return find(id); },
            m_viewport));
        if (!pattern)
            return false;
        // Cairo takes its own reference, so the pattern may go at the end of this method.
        cairo_set_source(m_context, pattern.get());
        return true;
    }

    void paintFigure(pugi::xml_node figure, const Style& style, double opacity)
    {
        // Hidden and empty figures count towards the limit as well, since visiting them takes time
        // too.
        ++m_figures;
        cairo_new_path(m_context);
        if (style.hidden || !traceFigure(m_context, figure))
            return;
        const auto fill = [&] {
            // A line has no inside to fill. The opacities multiply: a fill opacity of 0.5 on an
            // element of 0.5 paints at 0.25.
            if (std::string_view(figure.name()) != "line" &&
                setPaint(style.fill, style.fillOpacity * opacity, style)) {
                cairo_set_fill_rule(m_context, style.fillRule);
                // Keeps the path for the stroke, and for the box that the stroke's gradient may
                // need.
                cairo_fill_preserve(m_context);
            }
        };
        const auto stroke = [&] {
            if (style.strokeWidth <= 0 || !setPaint(style.stroke, style.strokeOpacity * opacity, style))
                return;
            cairo_set_line_width(m_context, style.strokeWidth);
            cairo_set_line_cap(m_context, style.lineCap);
            cairo_set_line_join(m_context, style.lineJoin);
            cairo_set_miter_limit(m_context, style.miterLimit);
            // An empty list turns dashes off, which also clears any that were set on the context
            // before.
            cairo_set_dash(m_context, style.dashes.data(), static_cast<int>(style.dashes.size()),
                           style.dashOffset);
            cairo_stroke_preserve(m_context);
        };
        if (style.strokeFirst) {
            stroke();
            fill();
        } else {
            fill();
            stroke();
        }
        // The path was preserved by both steps and would otherwise be left over for whatever is
        // drawn next.
        cairo_new_path(m_context);
    }

    // Not owned. It stands for a mask's context while the content of that mask is painted.
    cairo_t* m_context;
    pugi::xml_node m_root;
    Point m_viewport;
    // The keys point into the parsed document's own text, so the document must outlive the
    // painter.
    std::unordered_map<std::string_view, pugi::xml_node> m_ids;
    bool m_indexed = false;
    int m_figures = 0;
    std::string m_fault;
};

} // namespace

void paint(cairo_t* context, std::string_view document, const Rect& viewport)
{
    // Held here until painting is over, since the nodes and the index of ids refer to it.
    const Ref<XmlDocument> parsed = XmlDocument::parse(document);
    Painter(context, parsed->root()).paintDocument(viewport);
}

} // namespace glisk::svg
