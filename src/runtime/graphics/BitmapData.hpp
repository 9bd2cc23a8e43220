#pragma once

#include "runtime/core/Object.hpp"
#include "runtime/graphics/ColorTransform.hpp"
#include "runtime/graphics/Filter.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace glisk {

class Bitmap;
class DisplayObject;
class Surface;

/// A pixel buffer. Colours are 0xAARRGGBB, not premultiplied.
class BitmapData : public Object
{
public:
    /// Throws Error when a side is below 1 or the buffer would be too large.
    BitmapData(int width, int height, bool transparent = true, std::uint32_t fill = 0xFFFFFFFF);
    explicit BitmapData(Surface&& pixels);
    ~BitmapData() override;

    /// Reads a PNG or JPEG. Throws Error for anything else, and for one that is damaged or too large.
    static Ref<BitmapData> decode(std::string_view bytes);
    std::string encodePng() const;

    int width() const;
    int height() const;
    Rect rect() const;
    bool transparent() const;

    /// 0 outside the buffer.
    std::uint32_t getPixel32(int x, int y) const;
    void setPixel32(int x, int y, std::uint32_t argb);
    void fillRect(const Rect& area, std::uint32_t argb);

    /// Draws the object's content and descendants. Its own transform, colour, filters and visibility are
    /// replaced by the arguments. Everything lies exactly where the matrix puts it, except that the stage is
    /// drawn as on the screen, with upright drawings on whole pixels.
    void draw(const DisplayObject& source, const Matrix& matrix = {}, const ColorTransform& color = {});
    void draw(const BitmapData& source, const Matrix& matrix = {}, bool smoothing = false);
    void applyFilter(const Filter& filter);
    void colorTransform(const ColorTransform& color);

    /// The bounds of the pixels whose alpha is not 0; empty when there are none.
    Rect visibleBounds() const;
    bool samePixels(const BitmapData& other) const;
    Ref<BitmapData> clone() const;

    /// Frees the pixels. The buffer is then 0 x 0, and a bitmap that still shows it draws nothing.
    void dispose();

    const Surface& surface() const { return pixels(); }

private:
    friend class Bitmap;

    struct File
    {
        std::string bytes;
        int width = 0;
        int height = 0;
    };

    Surface& pixels() const;
    void changed();

    /// Null until the pixels of a decoded file are first needed.
    mutable std::unique_ptr<Surface> m_surface;
    mutable File m_file;
    /// The bitmaps that show it. Each owns the buffer, and takes itself off this list.
    std::vector<Bitmap*> m_viewers;
};

} // namespace glisk
