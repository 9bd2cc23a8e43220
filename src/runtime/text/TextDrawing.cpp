/*
 * Paints a text field with Cairo from a Look, a value that holds all that the picture depends on.
 * of() searches the recent drawings for an equal Look and makes a new one only if there is none,
 * so a shared drawing must keep its Look unchanged. render() paints from back to front: border,
 * shadow, outline, glyphs, bullet and caret, clipped to what bounds() reports.
 */
#include "runtime/text/TextDrawing.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/text/Owned.hpp"
#include "runtime/text/RecentCache.hpp"

#include <cairo.h>

#include <cmath>
#include <numbers>
#include <utility>

namespace glisk {
namespace {

constexpr std::uint32_t OPAQUE = 0xFF000000;
constexpr double CARET_WIDTH = 1.5;
/// The share of a line's height that the caret leaves free at each end.
constexpr double CARET_INSET = 0.1;

// Drops the top byte, so alpha has to be applied elsewhere: 0x80FF0000 sets plain red.
void setColor(cairo_t* context, std::uint32_t rgb)
{
    cairo_set_source_rgb(context, (rgb >> 16 & 0xFF) / 255.0, (rgb >> 8 & 0xFF) / 255.0,
                         (rgb & 0xFF) / 255.0);
}

void addRectangle(cairo_t* context, const Rect& rect)
{
    cairo_rectangle(context, rect.x, rect.y, rect.width, rect.height);
}

/// Like cairo_stroke_preserve(), but one contour at a time: a whole line at once takes megabytes.
void strokeContours(cairo_t* context)
{
    // Cairo leaves a hole where a stroke is wider than the curve that it follows, as inside a small "o".
    // Along straight segments it does not.
    const Owned<cairo_path_t, cairo_path_destroy> flat(cairo_copy_path_flat(context));
    // `flat` holds its own copy of the path, so the context's can be cleared and refilled contour
    // by contour.
    cairo_new_path(context);
    cairo_path_t contour{flat->status, flat->data, 0};
    for (int i = 0; i < flat->num_data; i += flat->data[i].header.length) {
        contour.num_data += flat->data[i].header.length;
        if (flat->data[i].header.type == CAIRO_PATH_CLOSE_PATH) {
            cairo_append_path(context, &contour);
            cairo_stroke(context);
            // Moves to the data after the closed contour and starts counting from zero again.
            contour.data += std::exchange(contour.num_data, 0);
        }
    }
    // Each stroke used up the current path, and the caller still has to fill the whole of it.
    cairo_append_path(context, flat.get());
}

} // namespace

Ref<const Drawing> TextDrawing::of(const Look& look)
{
    auto& cache = runtime().state<RecentCache<Look, Ref<const Drawing>>>();
    return cache.get(look, [&] { return std::make_shared<TextDrawing>(look); });
}

Rect TextDrawing::bounds() const
{
    const TextFormat& format = m_look.format;
    const Rect ink = Matrix::translation(m_look.origin.x, m_look.origin.y).apply(m_look.layout.ink());
    // A border, caret or bullet may lie outside the ink of the glyphs, so with any of them the
    // whole box counts.
    const bool onlyGlyphs = !m_look.border && !m_look.caret && !format.bullet;
    const Rect shown = onlyGlyphs ? ink.intersection(m_look.box) : m_look.box;
    // Grows both sides alike, whichever way the shadow falls: an outline of 2 and a shadowX of -3
    // add 5 on the left and on the right.
    return shown.inflated(format.outlineWidth + std::abs(format.shadowX),
                          format.outlineWidth + std::abs(format.shadowY));
}

void TextDrawing::render(cairo_t* context) const
{
    const TextFormat& format = m_look.format;
    cairo_save(context);
    addRectangle(context, bounds());
    cairo_clip(context);
    if (m_look.border) {
        // Half a unit inwards, a line of width 1 lies wholly inside the box's edge.
        addRectangle(context, m_look.box.inflated(-0.5, -0.5));
        setColor(context, 0);
        cairo_set_line_width(context, 1);
        cairo_stroke(context);
    }

    // The border used the field's coordinates; from here on they are the layout's, as the caret's
    // are.
    cairo_translate(context, m_look.origin.x, m_look.origin.y);
    if (format.shadowArgb & OPAQUE)
        paintSilhouette(context, format.shadowArgb, {format.shadowX, format.shadowY});
    if (format.outlineWidth > 0)
        paintSilhouette(context, OPAQUE | format.outlineColor, {});
    m_look.layout.fill(context, format.color);

    setColor(context, format.color);
    if (format.bullet)
        paintBullet(context);
    if (const auto& caret = m_look.caret) {
        // A caret 20 high loses 2 at each end and gains 0.75 on each side.
        addRectangle(context, caret->inflated(CARET_WIDTH / 2, -caret->height * CARET_INSET));
        cairo_fill(context);
    }
    cairo_restore(context);
}

void TextDrawing::paintSilhouette(cairo_t* context, std::uint32_t argb, Point offset) const
{
    // Stroke and fill overlap, so a translucent colour is applied to both at once.
    const bool translucent = (argb & OPAQUE) != OPAQUE;
    cairo_save(context);
    if (translucent)
        cairo_push_group(context);
    cairo_translate(context, offset.x, offset.y);
    m_look.layout.trace(context);
    setColor(context, argb);
    if (m_look.format.outlineWidth > 0) {
        // A stroke is centred on the contour, so half of it falls inside the glyph: an outline of
        // 3 needs a line of 6.
        cairo_set_line_width(context, 2 * m_look.format.outlineWidth);
        cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
        strokeContours(context);
    }
    cairo_fill(context);
    if (translucent) {
        // Popping the group also undoes the translation made inside it. A top byte of 0x80 then
        // paints at 128/255, about half.
        cairo_pop_group_to_source(context);
        cairo_paint_with_alpha(context, (argb >> 24) / 255.0);
    }
    cairo_restore(context);
}

void TextDrawing::paintBullet(cairo_t* context) const
{
    const Rect start = m_look.layout.caretAt(0);
    const double size = m_look.format.size;
    // At size 14 the dot has a radius of 2 and its centre lies 7 to the left of the first
    // character.
    cairo_arc(context, start.x - size / 2, start.center().y, size / 7, 0, 2 * std::numbers::pi);
    cairo_fill(context);
}

} // namespace glisk
