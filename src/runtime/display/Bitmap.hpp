/*
 * Puts a pixel buffer on the display tree as a leaf: the bitmap holds a counted reference to the
 * buffer, while the buffer lists the bitmap as a viewer.
 */
#pragma once

#include "runtime/display/DisplayObject.hpp"
#include "runtime/graphics/BitmapData.hpp"

namespace glisk {

enum class PixelSnapping
{
    Never,
    Auto,
    Always
};

/// Shows a pixel buffer, which several bitmaps may share, one pixel to a unit.
class Bitmap : public DisplayObject
{
public:
    explicit Bitmap(Ref<BitmapData> data = nullptr, PixelSnapping snapping = PixelSnapping::Auto,
                    bool smoothing = false);
    ~Bitmap() override;

    const Ref<BitmapData>& bitmapData() const { return m_data; }
    void setBitmapData(Ref<BitmapData> data);
    PixelSnapping pixelSnapping() const { return m_snapping; }
    void setPixelSnapping(PixelSnapping snapping);
    bool smoothing() const { return m_smoothing; }
    void setSmoothing(bool smoothing);

protected:
    Rect contentBounds(const Matrix& matrix) const override;

private:
    // Gives the buffer access to the protected invalidate() of its viewers.
    friend class BitmapData;

    // May be null, in which case the content bounds come from an empty rectangle.
    Ref<BitmapData> m_data;
    PixelSnapping m_snapping;
    bool m_smoothing;
};

} // namespace glisk
