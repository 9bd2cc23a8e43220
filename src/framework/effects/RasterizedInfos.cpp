/*
 * Measures how much bitmap memory cropping could save. checkBounds() finds the visible rectangle
 * and the bits outside it, and doesNeedDescription() then uses both to decide whether a frame
 * keeps a crop of its own or takes the previous frame's. checkCutInParts() separately reports
 * fully empty rows and columns and leaves the picture as it is. Both add their findings to totals
 * in the runtime's state, which the debug getters read.
 */
#include "framework/effects/RasterizedInfos.hpp"

#include "framework/tools/ABMCPanelMgr.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Numbers.hpp"

namespace glisk {

namespace {

constexpr double BITS_PER_KILOBYTE = 8000;

// Nothing here resets these totals, so checking the same picture twice counts it twice.
struct CropGains
{
    std::int64_t bounds = 0;
    std::int64_t cut = 0;
};

std::string describe(const Rect& rect)
{
    return fmt::format("(x={}, y={}, w={}, h={})", rect.x, rect.y, rect.width, rect.height);
}

double kilobytes(std::int64_t bits)
{
    return roundHalfUp(static_cast<double>(bits) / BITS_PER_KILOBYTE);
}

Rect transparentBounds(const BitmapData& picture)
{
    Rect bounds;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Only a pixel whose whole 32-bit value is 0 counts, not one that merely has a low
            // alpha.
            if (picture.getPixel32(x, y) == 0)
                bounds = bounds.united({1.0 * x, 1.0 * y, 1, 1});
        }
    }
    return bounds;
}

/// Looks at the first `scanned` of `count` lines, each `length` pixels long.
void traceEmptyBands(std::string_view kind, int scanned, int count, int length, const auto& pixelAt)
{
    int run = 0;
    for (int line = 0; line < scanned; ++line) {
        int along = 0;
        while (along < length && pixelAt(line, along) == 0)
            ++along;
        if (along == length) {
            ++run;
        } else if (run > 0) {
            // Widened before multiplying, because 8192 * 8192 * 32 is already 2^31, too much for a
            // 32-bit int.
            const auto bits = std::int64_t{length} * run * RasterizedInfos::BITS_PER_PIXEL;
            runtime().state<CropGains>().cut += bits;
            Log::trace(
                "RasterizedInfos::checkCutInParts on pourrait cut les {} {} à {} pour un gain de {} Ko, "
                "soit {} %",
                kind, line - run + 1, line, kilobytes(bits), roundHalfUp(run * 10000.0 / count) / 100);
            run = 0;
        }
    }
}

} // namespace

std::int64_t RasterizedInfos::debugGainBoundsSize()
{
    return runtime().state<CropGains>().bounds;
}

std::int64_t RasterizedInfos::debugGainCutSize()
{
    return runtime().state<CropGains>().cut;
}

bool RasterizedInfos::slowBmpComparaison(const RasterizedInfos& other) const
{
    // The cheap fields come first, so the pixels are compared only when all else matches.
    return size == other.size && snap == other.snap && smooth == other.smooth && bmp->samePixels(*other.bmp);
}

void RasterizedInfos::checkBounds()
{
    offsetRect = bmp->visibleBounds();
    // The area outside the visible rectangle, in bits: a 100x50 bitmap with 40x30 visible gives
    // (5000 - 1200) * 32 = 121600.
    gain = (std::int64_t{bmp->width()} * bmp->height() - toInt(offsetRect.width * offsetRect.height)) *
           BITS_PER_PIXEL;
    runtime().state<CropGains>().bounds += gain;
    Log::trace("RasterizedInfos::checkBounds aurait un gain de : {} Ko - sizes {}x{} ? {}x{} - {} - {}   {}",
               kilobytes(gain), bmp->width(), bmp->height(), offsetRect.width, offsetRect.height, x, y,
               describe(offsetRect));
}

bool RasterizedInfos::doesNeedDescription(const RasterizedInfos* prevFrame)
{
    const auto isWorthIt = [this](std::int64_t saved) {
        return static_cast<double>(saved) / size > ABMCPanelMgr::settings().bmpMCResize_RelativeMinimumGain;
    };
    if (!prevFrame)
        return isWorthIt(gain);
    if (prevFrame->offsetRect == offsetRect)
        return false;
    // The previous crop would cut off visible pixels here, so this frame needs its own whatever it
    // saves.
    if (!prevFrame->offsetRect.contains(offsetRect)) {
        Log::trace("{} - prev : {}", describe(offsetRect), describe(prevFrame->offsetRect));
        return true;
    }
    if (isWorthIt(gain - prevFrame->gain))
        return true;
    // Taking over the wider crop makes the next frame compare itself with the rectangle really in
    // use.
    offsetRect = prevFrame->offsetRect;
    return false;
}

void RasterizedInfos::checkCutInParts() const
{
    const Rect clear = transparentBounds(*bmp);
    const int width = bmp->width();
    const int height = bmp->height();
    Log::trace("RasterizedInfos::checkCutInParts {} - {}x{}", describe(clear), width, height);
    // An empty row has transparent pixels in the first and last columns, so narrower bounds rule
    // one out without a scan. Full width does not prove that there is one.
    if (clear.width == width)
        traceEmptyBands("lignes", toInt(clear.height), height, width,
                        [this](int row, int column) { return bmp->getPixel32(column, row); });
    if (clear.height == height)
        traceEmptyBands("colonnes", toInt(clear.width), width, height,
                        [this](int column, int row) { return bmp->getPixel32(column, row); });
}

void RasterizedInfos::destroy()
{
    bmp->dispose();
}

} // namespace glisk
