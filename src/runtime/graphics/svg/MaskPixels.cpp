/*
 * Collects a mask's content in an image of its own and turns its luminance into alpha. The
 * constructor sizes the image to the visible part of the region and gives it the target's matrix,
 * so content drawn through context() lands on the pixels it would have on the target. Then apply()
 * converts the pixels and paints the target's source through them.
 */
#include "runtime/graphics/svg/MaskPixels.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace glisk::svg {
namespace {

/// The side of a mask's pixels.
constexpr int LARGEST_MASK = 8192;

} // namespace

MaskPixels::MaskPixels(cairo_t* target, const Rect& region)
{
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_clip_extents(target, &left, &top, &right, &bottom);
    const Rect visible = Rect{left, top, right - left, bottom - top}.intersection(region);
    cairo_matrix_t matrix;
    cairo_get_matrix(target, &matrix);
    const Rect device =
        Matrix{matrix.xx, matrix.yx, matrix.xy, matrix.yy, matrix.x0, matrix.y0}.apply(visible);
    // Rounded outwards to whole pixels: from 10.4 to 20.2 the image starts at 10 and is 11 wide.
    m_x = static_cast<int>(std::floor(device.x));
    m_y = static_cast<int>(std::floor(device.y));
    const int width = std::clamp(static_cast<int>(std::ceil(device.right())) - m_x, 0, LARGEST_MASK);
    const int height = std::clamp(static_cast<int>(std::ceil(device.bottom())) - m_y, 0, LARGEST_MASK);
    // Both pointers stay null, which context() shows to the caller.
    if (width == 0 || height == 0)
        return;
    m_surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    m_context = cairo_create(m_surface);
    // Moves the device position m_x, m_y to the image's first pixel.
    matrix.x0 -= m_x;
    matrix.y0 -= m_y;
    cairo_set_matrix(m_context, &matrix);
    // In user space, so the region's edge is right even when the matrix turns it. What is outside
    // stays transparent and so hides the source.
    cairo_rectangle(m_context, region.x, region.y, region.width, region.height);
    cairo_clip(m_context);
}

MaskPixels::~MaskPixels()
{
    if (m_context)
        cairo_destroy(m_context);
    if (m_surface)
        cairo_surface_destroy(m_surface);
}

// Needs a context that is not null, and works only once: the colours it reads are overwritten with
// zero.
void MaskPixels::apply(cairo_t* target, double opacity)
{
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
            // Only the alpha counts in a mask. Opaque red gives 0.2125 * 255, so 54, and 27 at an
            // opacity of 0.5.
            row[x] = static_cast<std::uint32_t>(std::lround(std::min(luminance * opacity, 255.0))) << 24;
        }
    }
    cairo_surface_mark_dirty(m_surface);
    cairo_save(target);
    // The position is in device pixels. The source stays where it is, as cairo tied it to the
    // matrix in force when it was set.
    cairo_identity_matrix(target);
    cairo_mask_surface(target, m_surface, m_x, m_y);
    cairo_restore(target);
}

} // namespace glisk::svg
