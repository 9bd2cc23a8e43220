#pragma once

#include "runtime/graphics/PixelBox.hpp"

#include <cstdlib>
#include <memory>

struct _cairo;

namespace glisk {

class Drawing;
struct FrameBuffer;

/// 0xAARRGGBB with the colours multiplied by the alpha.
using Pixel = std::uint32_t;

Pixel premultiplied(std::uint32_t argb);
std::uint32_t unpremultiplied(Pixel pixel);

constexpr Pixel OPAQUE_BLACK = 0xFF000000;

constexpr bool isOpaque(Pixel pixel)
{
    return pixel >= OPAQUE_BLACK;
}

/// Pixels, and the few ways of drawing on them. Every operation stays within the surface.
class Surface
{
public:
    /// Transparent.
    Surface(int width, int height);
    /// A copy of that part of another.
    Surface(const Surface& source, const PixelBox& part);
    /// Draws on pixels that it does not own.
    explicit Surface(const FrameBuffer& buffer);

    int width() const { return m_width; }
    int height() const { return m_height; }
    PixelBox box() const { return {0, 0, m_width, m_height}; }
    std::size_t bytes() const { return static_cast<std::size_t>(box().area()) * sizeof(Pixel); }
    Pixel* row(int y) { return m_pixels + y * m_stride; }
    const Pixel* row(int y) const { return m_pixels + y * m_stride; }

    /// Its owner's promise that no pixel is translucent, so that it can be copied instead of blended.
    bool opaque() const { return m_opaque; }
    void setOpaque(bool opaque) { m_opaque = opaque; }

    /// The box around the pixels within `part` that are not transparent.
    PixelBox visibleBox(const PixelBox& part) const;

    /// Replaces the pixels.
    void fill(const PixelBox& area, Pixel color);
    void blendColor(const PixelBox& area, Pixel color, double alpha);
    /// Draws the source pixel for pixel with its corner at (x, y).
    void blend(const Surface& source, int x, int y, const PixelBox& clip, double alpha);
    /// Draws the source through a matrix. An upright one gets crisp edges when `crisp`.
    void resample(const Surface& source, const Matrix& matrix, const PixelBox& clip, double alpha,
                  bool smooth, bool crisp);
    void draw(const Drawing& drawing, const Matrix& matrix, const PixelBox& clip, double alpha = 1);
    /// Clears what lies outside a rectangle with round corners.
    void keepInside(const Rect& rect, double cornerRadius, const Matrix& matrix);

    using Context = std::unique_ptr<_cairo, void (*)(_cairo*)>;
    /// A Cairo context on these pixels. Its errors are sticky, so none outlives one operation.
    Context context(const PixelBox& clip) const;

private:
    struct Free
    {
        void operator()(Pixel* pixels) const { std::free(pixels); }
    };

    std::unique_ptr<Pixel, Free> m_storage;
    Pixel* m_pixels;
    int m_width;
    int m_height;
    std::ptrdiff_t m_stride;
    bool m_opaque = false;
};

} // namespace glisk
