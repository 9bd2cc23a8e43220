#pragma once

#include "runtime/display/Bitmap.hpp"

namespace glisk {

/// One picture drawn by a RasterizeMgr. A bitmap of it at (-x, -y) covers what it was drawn from.
class RasterizedInfos
{
public:
    static constexpr int BITS_PER_PIXEL = 32;

    /// The bits that all calls of checkBounds(), and of checkCutInParts(), have found could be saved.
    static std::int64_t debugGainBoundsSize();
    static std::int64_t debugGainCutSize();

    /// Whether both hold the same picture, wherever it is placed.
    bool slowBmpComparaison(const RasterizedInfos& other) const;
    /// Sets `offsetRect` and `gain`.
    void checkBounds();
    /// Whether a crop of its own saves enough over that of the previous frame (null for none), which it
    /// takes otherwise. Both need checkBounds() first.
    bool doesNeedDescription(const RasterizedInfos* prevFrame);
    /// Traces the bands of empty rows and columns.
    void checkCutInParts() const;
    /// Frees the pixels.
    void destroy();

    /// Where the target's origin lies in the picture.
    double x = 0;
    double y = 0;
    /// The memory it takes, in bits.
    double size = 0;
    Ref<BitmapData> bmp;
    PixelSnapping snap = PixelSnapping::Never;
    bool smooth = false;
    int nbFramesUsed = 1;
    /// The bounds of what is not transparent, and the bits saved by cropping to them.
    Rect offsetRect;
    std::int64_t gain = 0;
};

} // namespace glisk
