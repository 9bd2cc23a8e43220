/*
 * Drawing operations on a rectangle of 32-bit premultiplied pixels that a Surface either owns or
 * borrows from a frame buffer. Each drawing call that takes a box first cuts it to what can change
 * and returns early when nothing is left. Plain colours and whole pictures go through Pixman or
 * straight row copies, while anything with a matrix or a curve goes through a short-lived Cairo
 * context. Both libraries get views of the same memory, so results need no copying back.
 */
#include "runtime/graphics/Surface.hpp"

#include "runtime/graphics/Drawing.hpp"
#include "runtime/graphics/Renderer.hpp"

#include <cairo.h>
#include <pixman.h>
#include <sys/mman.h>

#include <cstring>
#include <numbers>

namespace glisk {

namespace {

using CairoSurface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Image = std::unique_ptr<pixman_image_t, decltype(&pixman_image_unref)>;

constexpr std::size_t HUGE_PAGE = 2 << 20;

/// Cleared. Getting a whole screen from the system in small pages can take longer than drawing it.
Pixel* allocatePixels(std::size_t count)
{
    // A count of zero still asks for one pixel, since malloc may answer a request for no bytes
    // with null, which would pass for a failure below.
    const std::size_t bytes = std::max<std::size_t>(count, 1) * sizeof(Pixel);
    void* block = nullptr;
    if (bytes < HUGE_PAGE) {
        block = std::malloc(bytes);
    } else {
        // The size given to aligned_alloc is kept a multiple of the alignment: 1920 by 1080 pixels
        // take 8294400 bytes, rounded up to four pages or 8388608.
        const std::size_t wholePages = (bytes + HUGE_PAGE - 1) / HUGE_PAGE * HUGE_PAGE;
        block = std::aligned_alloc(HUGE_PAGE, wholePages);
        madvise(block, wholePages, MADV_HUGEPAGE);
    }
    if (!block)
        throw std::bad_alloc();
    return static_cast<Pixel*>(std::memset(block, 0, bytes));
}

int strideBytes(const Surface& surface)
{
    // Measured between two rows, so it holds for borrowed pixels too, whose rows may be further
    // apart than the width.
    return static_cast<int>((surface.row(1) - surface.row(0)) * sizeof(Pixel));
}

CairoSurface cairoSurface(const Surface& surface)
{
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<Pixel*>(surface.row(0)));
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, surface.width(), surface.height(),
                                                strideBytes(surface)),
            cairo_surface_destroy};
}

Image image(const Surface& surface)
{
    return {pixman_image_create_bits(PIXMAN_a8r8g8b8, surface.width(), surface.height(),
                                     const_cast<Pixel*>(surface.row(0)), strideBytes(surface)),
            pixman_image_unref};
}

Image solid(Pixel color, double alpha)
{
    // The colour is premultiplied, so the opacity scales all four channels alike. Multiplying by
    // 0x101 widens 8 bits to 16 exactly: 0xFF becomes 0xFFFF.
    const auto channel = [&](int shift) {
        return static_cast<std::uint16_t>(std::lround((color >> shift & 0xFF) * alpha) * 0x101);
    };
    const pixman_color_t wide{channel(16), channel(8), channel(0), channel(24)};
    return {pixman_image_create_solid_fill(&wide), pixman_image_unref};
}

void transform(cairo_t* context, const Matrix& matrix)
{
    const cairo_matrix_t converted{matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
    cairo_transform(context, &converted);
}

void clipTo(cairo_t* context, const Rect& rect)
{
    cairo_rectangle(context, rect.x, rect.y, rect.width, rect.height);
    cairo_clip(context);
}

cairo_filter_t filterFor(const Matrix& matrix, bool smooth)
{
    // The scale below is the lesser of the two axes, so a picture squeezed in one direction only,
    // say to 0.4 by 1, still gets the better filter.
    if (!smooth)
        return CAIRO_FILTER_NEAREST;
    // Below half size, four samples no longer see every pixel.
    const double scale = std::min(std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d));
    return scale < 0.49 ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR;
}

} // namespace

Pixel premultiplied(std::uint32_t argb)
{
    // Adding 127 rounds to the nearest value: 0x80FF0000 has a red of (255 * 128 + 127) / 255 =
    // 128 and becomes 0x80800000.
    const std::uint32_t alpha = argb >> 24;
    const auto channel = [&](int shift) { return ((argb >> shift & 0xFF) * alpha + 127) / 255 << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

std::uint32_t unpremultiplied(Pixel pixel)
{
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0)
        return 0;
    // A channel larger than its alpha would exceed 255 and spill into the next one, hence the cap.
    const auto channel = [&](int shift) {
        return std::min(((pixel >> shift & 0xFF) * 255 + alpha / 2) / alpha, 255U) << shift;
    };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

Surface::Surface(int width, int height)
    : m_storage(allocatePixels(static_cast<std::size_t>(width) * height)), m_pixels(m_storage.get()),
      m_width(width), m_height(height), m_stride(width)
{}

// The part must lie within the source, as nothing cuts it here. The promise of opacity carries
// over, since it holds for any part of the source.
Surface::Surface(const Surface& source, const PixelBox& part) : Surface(part.width(), part.height())
{
    m_opaque = source.m_opaque;
    for (int y = 0; y < m_height; ++y)
        std::copy_n(source.row(part.top + y) + part.left, m_width, row(y));
}

// The storage stays null, so nothing is freed at the end and the buffer's pixels must outlive this
// surface. The stride is kept in pixels: 7680 bytes become 1920.
Surface::Surface(const FrameBuffer& buffer)
    : m_pixels(buffer.pixels), m_width(buffer.width), m_height(buffer.height),
      m_stride(buffer.strideBytes / static_cast<int>(sizeof(Pixel)))
{}

PixelBox Surface::visibleBox(const PixelBox& part) const
{
    PixelBox found;
    for (int y = part.top; y < part.bottom; ++y) {
        const Pixel* pixels = row(y);
        int left = part.left;
        int right = part.right;
        // Both scans stop when the ends meet, so a fully transparent row leaves left equal to
        // right and adds nothing to the box.
        while (left < right && pixels[left] >> 24 == 0)
            ++left;
        while (left < right && pixels[right - 1] >> 24 == 0)
            --right;
        if (left < right)
            found = found.united({left, y, right, y + 1});
    }
    return found;
}

void Surface::fill(const PixelBox& area, Pixel color)
{
    const PixelBox part = area.intersection(box());
    if (part.isEmpty())
        return;
    for (int y = part.top; y < part.bottom; ++y)
        std::fill_n(row(y) + part.left, part.width(), color);
}

void Surface::blendColor(const PixelBox& area, Pixel color, double alpha)
{
    const PixelBox part = area.intersection(box());
    if (part.isEmpty())
        return;
    // At full strength, blending an opaque colour gives just that colour, so a plain fill does the
    // same for less.
    if (isOpaque(color) && alpha >= 1)
        return fill(part, color);
    pixman_image_composite32(PIXMAN_OP_OVER, solid(color, alpha).get(), nullptr, image(*this).get(), 0, 0, 0,
                             0, part.left, part.top, part.width(), part.height());
}

void Surface::blend(const Surface& source, int x, int y, const PixelBox& clip, double alpha)
{
    // The part is in this surface's coordinates; subtracting x and y leads back to the source.
    // With x = 10 and part.left = 12, copying starts at source column 2.
    const PixelBox part = source.box().moved(x, y).intersection(clip).intersection(box());
    if (part.isEmpty())
        return;
    if (source.m_opaque && alpha >= 1) {
        for (int line = part.top; line < part.bottom; ++line)
            std::copy_n(source.row(line - y) + (part.left - x), part.width(), row(line) + part.left);
        return;
    }
    // Only the alpha of the fade counts as a mask, and none is passed at full opacity.
    const Image fade = alpha < 1 ? solid(OPAQUE_BLACK, alpha) : Image(nullptr, pixman_image_unref);
    pixman_image_composite32(PIXMAN_OP_OVER, image(source).get(), fade.get(), image(*this).get(),
                             part.left - x, part.top - y, 0, 0, part.left, part.top, part.width(),
                             part.height());
}

void Surface::resample(const Surface& source, const Matrix& matrix, const PixelBox& clip, double alpha,
                       bool smooth, bool crisp)
{
    // Crispness needs edges along the pixel grid, so a turned picture loses it. The box is then
    // rounded to the nearest pixels instead of outwards, and padding repeats the border pixels so
    // that the edges do not fade.
    crisp = crisp && isUpright(matrix);
    const Rect covered = matrix.apply(source.box().rect());
    const PixelBox part = clip.intersection(crisp ? PixelBox::nearest(covered) : PixelBox::around(covered));
    if (part.isEmpty())
        return;
    const Context cairo = context(part);
    transform(cairo.get(), matrix);
    // The source takes the matrix in force now, so the transform has to come first. The pattern
    // keeps its own reference to the temporary surface.
    cairo_set_source_surface(cairo.get(), cairoSurface(source).get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cairo.get()), filterFor(matrix, smooth));
    cairo_pattern_set_extend(cairo_get_source(cairo.get()), crisp ? CAIRO_EXTEND_PAD : CAIRO_EXTEND_NONE);
    if (crisp && source.m_opaque && alpha >= 1)
        cairo_set_operator(cairo.get(), CAIRO_OPERATOR_SOURCE);
    cairo_paint_with_alpha(cairo.get(), alpha);
}

void Surface::draw(const Drawing& drawing, const Matrix& matrix, const PixelBox& clip, double alpha)
{
    const PixelBox part = PixelBox::around(matrix.apply(drawing.bounds())).intersection(clip);
    if (part.isEmpty())
        return;
    const Context cairo = context(part);
    // Shapes that overlap within the drawing must fade as one picture, so they are drawn at full
    // strength into a group first.
    if (alpha < 1)
        cairo_push_group(cairo.get());
    transform(cairo.get(), matrix);
    // The pixel box already holds an upright drawing, and a clip between pixels is slow.
    if (!isUpright(matrix))
        clipTo(cairo.get(), drawing.bounds());
    drawing.render(cairo.get());
    if (alpha < 1) {
        cairo_pop_group_to_source(cairo.get());
        cairo_paint_with_alpha(cairo.get(), alpha);
    }
}

void Surface::keepInside(const Rect& rect, double cornerRadius, const Matrix& matrix)
{
    constexpr double QUARTER = std::numbers::pi / 2;
    // Corners never exceed half the shorter side: a radius of 30 on a box of 100 by 40 becomes 20.
    const double radius = std::max(0.0, std::min({cornerRadius, rect.width / 2, rect.height / 2}));
    const Context owner = context(box());
    cairo_t* cairo = owner.get();
    // This rectangle is added before the transform and so covers the whole surface. Under the
    // even-odd rule the inside of the round shape lies in both outlines and is kept, while the
    // rest lies in one and is cleared.
    cairo_rectangle(cairo, 0, 0, m_width, m_height);
    transform(cairo, matrix);
    cairo_new_sub_path(cairo);
    cairo_arc(cairo, rect.right() - radius, rect.bottom() - radius, radius, 0, QUARTER);
    cairo_arc(cairo, rect.x + radius, rect.bottom() - radius, radius, QUARTER, 2 * QUARTER);
    cairo_arc(cairo, rect.x + radius, rect.y + radius, radius, 2 * QUARTER, 3 * QUARTER);
    cairo_arc(cairo, rect.right() - radius, rect.y + radius, radius, 3 * QUARTER, 4 * QUARTER);
    cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_operator(cairo, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cairo);
}

Surface::Context Surface::context(const PixelBox& clip) const
{
    // The clip is set before any transform and is therefore in pixels.
    Context cairo(cairo_create(cairoSurface(*this).get()), cairo_destroy);
    clipTo(cairo.get(), clip.rect());
    return cairo;
}

} // namespace glisk
