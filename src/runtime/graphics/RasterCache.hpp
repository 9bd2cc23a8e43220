#pragma once

#include "runtime/display/DisplayObject.hpp"
#include "runtime/graphics/TiledRaster.hpp"

#include <list>
#include <unordered_map>

namespace glisk {

/// A drawing's pixels in one piece, to be turned and scaled.
struct Stamp
{
    std::size_t bytes() const { return pixels.bytes(); }

    Surface pixels;
    Matrix toDrawing;
};

/// An object's pixels after its effects.
struct Layer
{
    /// All that the pixels depend on, but for the matrix.
    struct Recipe
    {
        std::uint64_t revision;
        std::vector<Filter> filters;
        ColorTransform color;
        Rect clip;
        double cornerRadius;

        bool operator==(const Recipe&) const = default;
    };

    Recipe recipe;
    Matrix matrix;
    /// Where the pixels lay under that matrix.
    PixelBox box;
    Surface pixels;
    /// False when it holds something that was only approximated.
    bool sharp = true;
    /// False when part of the object was out of view and left out.
    bool whole = true;
};

/// The pixels kept for the screen. What was used longest ago goes first when they outgrow their budget.
class RasterCache
{
public:
    /// Orders every tile that shows within the clip. The raster stays until endFrame().
    const TiledRaster& tiles(const Ref<const Drawing>& drawing, const Matrix& matrix, const PixelBox& clip);
    Ref<Pending<Stamp>> stamp(const Ref<const Drawing>& drawing, const Matrix& matrix);
    /// Works on what was ordered for this picture, beside the workers.
    void makeOrdered() { m_workers.help(); }

    /// Has all the drawing's tiles made in the background, and counts them as used in this frame.
    void keepReady(const Ref<const Drawing>& drawing, const Matrix& matrix);
    /// Whether showing the drawing whole under that matrix would wait for no tile. A drawing that only the
    /// main thread may render is never made ahead, and counts as made.
    bool isMade(const Drawing& drawing, const Matrix& matrix) const;

    /// Whether the drawing was on the last frame, but never at this scale and angle. Tiles made for it now
    /// would most likely serve one frame only.
    bool isChanging(const Drawing& drawing, const Matrix& matrix);

    /// The place of the object's layer, which is null at first.
    Ref<Layer>& layer(const DisplayObject& object);

    /// Pixels of the last picture to a pixel of the stage.
    double screenScale() const { return m_screenScale; }
    void setScreenScale(double scale) { m_screenScale = scale; }

    /// Drops what belongs to the dead and, of what this frame did not use, all but `spareBytes`.
    void endFrame(std::size_t spareBytes);
    std::size_t bytes() const;

private:
    struct KeptStamp
    {
        Ref<Pending<Stamp>> stamp;
        Point scale;
        std::int64_t lastUse;
    };

    struct DrawingEntry
    {
        Weak<const Drawing> owner;
        std::list<TiledRaster> rasters;
        std::vector<KeptStamp> stamps;
        std::vector<Matrix> shown;
        std::vector<Matrix> shownBefore;
    };

    struct LayerEntry
    {
        Weak<const Object> owner;
        Ref<Layer> layer;
        std::int64_t lastUse = 0;
    };

    DrawingEntry& entryOf(const Drawing& drawing);
    TiledRaster& rasterOf(const Drawing& drawing, const Matrix& matrix);
    /// Calls `visit(frame of last use, bytes)` for all that is kept.
    void forEachKept(const auto& visit) const;
    /// The first frame whose pixels still fit the budget, together with those of all later frames.
    std::int64_t oldestAffordableFrame(std::size_t spareBytes) const;
    void dropUnusedSince(std::int64_t frame);

    std::unordered_map<const Drawing*, DrawingEntry> m_drawings;
    std::unordered_map<const DisplayObject*, LayerEntry> m_layers;
    std::int64_t m_frame = 0;
    double m_screenScale = 1;
    Workers m_workers;
};

} // namespace glisk
