#pragma once

#include "runtime/display/Bitmap.hpp"

namespace glisk {

/// How the frames filed under one id are drawn and shown.
struct BitmapMovieClipOptions
{
    struct PixelAdjust
    {
        PixelSnapping pixelSnap = PixelSnapping::Never;
        bool isSmooth = false;
        /// Leaves a margin around frames that are drawn from their bounds.
        bool isStabil = false;
    };

    void setPixelAdjustParams(PixelSnapping pixelSnap = PixelSnapping::Never, bool isSmooth = false,
                              bool isStabil = false)
    {
        pixelAdjust = {pixelSnap, isSmooth, isStabil};
    }
    bool usePixelAdjust() const { return pixelAdjust.has_value(); }

    /// The class drawn for the id.
    std::string bmcClassName;
    /// Each picture drawn serves at least this many frames.
    int minFramesInterval = 1;
    /// Applied to every picture of a clip without labels.
    std::optional<ColorTransform> colorTransform;
    /// Appended to the transform of every instance.
    std::optional<Matrix> concatMtrx;
    /// Replaces an instance's own.
    std::optional<PixelAdjust> pixelAdjust;
};

} // namespace glisk
