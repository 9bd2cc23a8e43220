#pragma once

#include "framework/effects/RasterizedInfos.hpp"
#include "runtime/display/Sprite.hpp"

namespace glisk {

struct RasterizeOptions
{
    /// Holds the stage's quality at its best for the time of the drawing.
    bool bestQuality = false;
    /// Run over the finished picture, which keeps its size.
    std::vector<Filter> filters;
    /// Unless it is set, a record's picture is opaque, on black, and a display bitmap's is transparent.
    std::optional<bool> transparent;
    PixelSnapping snap = PixelSnapping::Never;
    bool smooth = false;
    /// Draws the target scaled and turned, as its parent sees it.
    bool useInstanceTransform = false;
    /// The part of the drawing window to draw, from the window's corner.
    std::optional<Rect> offsetRect;
};

/// Draws what a container shows now into a new pixel buffer.
///
///     const auto picture = RasterizeMgr(clip).getDisplayBmp({.bestQuality = true, .smooth = true});
///
/// The zone drawn is `drawZone`, else the bounds of the window `mcDraw` (which gets hidden), else the
/// target's bounds grown by its filters. A zone that is empty or cannot be drawn gives one blank pixel.
class RasterizeMgr : public EventDispatcher
{
public:
    using BufferFactory =
        std::function<Ref<BitmapData>(int width, int height, bool transparent, std::uint32_t fill)>;

    static constexpr std::uint32_t DEFAULT_DEBUG_ARGB = 0x55FF0000;
    /// The stabiliser's margin on each side of a zone.
    static constexpr int stabilizerOffset = 2;

    /// From now on every buffer starts in this colour, which shows on screen what was rasterised.
    static void setDebugARGB(std::uint32_t argb);
    /// Grows the box to the largest output of any filter in the subtree.
    static Rect getBoundingBox(const DisplayObject& object, Rect box);
    /// The whole pixels around a zone of the object, with room for its filters.
    static Rect grownByFilters(const DisplayObject& object, const Rect& zone);

    /// The window is by default the child named "mcDraw", and buffers are VornBitmapData.
    explicit RasterizeMgr(Ref<Sprite> container, const std::optional<Rect>& zone = {},
                          Ref<DisplayObject> window = nullptr, bool stabilize = false,
                          BufferFactory makeBuffer = {});

    RasterizedInfos convertFrameInBmp(const RasterizeOptions& options = {});
    /// A bitmap at (0, 0).
    Ref<Bitmap> getDisplayBmp(const RasterizeOptions& options = {});
    /// A bitmap that covers the target when it is put in the target's parent.
    Ref<Bitmap> getPlacedDisplayBmp(RasterizeOptions options = {});
    /// Buffers already made stay as they are.
    void destroy();

    int id = 0;
    Ref<Sprite> target;
    std::optional<Rect> drawZone;
    Ref<DisplayObject> mcDraw;
    bool useStabilizer;
    BufferFactory bitmapDataClass;

protected:
    struct Projection
    {
        double width;
        double height;
        Matrix matrix;
    };

    /// The buffer that holds a zone, whose origin is at (x, y), once the target's transform is applied.
    Projection convertTransform(double x, double y, double width, double height) const;
    /// Keeps only green and alpha.
    static ColorMatrixFilter getDebugFilter();

private:
    Rect chooseZone(const std::optional<Rect>& offsetRect);
    Rect stabilized(const Rect& zone) const;
    void draw(RasterizedInfos& record, const Rect& zone, const RasterizeOptions& options) const;
    Ref<BitmapData> makeBuffer(int width, int height, const RasterizeOptions& options) const;
};

} // namespace glisk
