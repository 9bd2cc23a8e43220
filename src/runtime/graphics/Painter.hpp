#pragma once

#include "runtime/display/DisplayObject.hpp"
#include "runtime/graphics/Surface.hpp"

namespace glisk {

class Bitmap;
class RasterCache;
class TiledRaster;
struct Layer;
struct Stamp;
template <class T>
class Pending;

/// Flattens display trees into a list of strokes, and paints those that are not hidden by a later one.
class Painter
{
public:
    struct Options
    {
        /// Without one, every drawing is rendered afresh exactly where it lies.
        RasterCache* cache = nullptr;
        /// Target pixels to a stage pixel, which is the unit of filters.
        double pixelScale = 1;
        /// Lets a drawing whose scale is changing be resampled from pixels already there.
        bool mayApproximate = false;
    };

    /// Where on the target, and how strongly, something is drawn.
    struct View
    {
        Matrix matrix;
        PixelBox clip;
        double alpha = 1;
    };

    Painter(Surface& target, const Options& options) : m_target(target), m_options(options) {}

    void addColor(const PixelBox& area, Pixel color, double alpha = 1);
    /// The view already holds the object's own matrix.
    void addObject(const DisplayObject& object, const View& view);
    /// The same without the object's own visibility, colour and filters.
    void addContent(const DisplayObject& object, View view);
    void paint();

    /// False when something was approximated, and painting again would improve it.
    bool isSharp() const { return m_sharp; }

private:
    struct Stroke
    {
        enum class Kind
        {
            Color,
            Pixels,
            Drawing,
            Tiles,
            Stamp
        };

        Kind kind;
        View view;
        Pixel color = 0;
        Ref<const Surface> pixels;
        bool smooth = true;
        Ref<const Drawing> drawing;
        const TiledRaster* tiles = nullptr;
        Ref<Pending<Stamp>> stamp;
    };

    void addInside(const DisplayObject& object, const View& view);
    void addDrawing(const Ref<const Drawing>& drawing, const View& view);
    void addBitmap(const Bitmap& bitmap, View view);
    void addLayer(const DisplayObject& object, const View& view, std::vector<Filter> filters,
                  const ColorTransform& color);
    void fillLayer(Layer& layer, const DisplayObject& object) const;
    Rect inkBounds(const DisplayObject& object, const Matrix& matrix) const;
    bool hides(const Stroke& stroke, const PixelBox& area) const;
    void paint(const Stroke& stroke);

    Surface& m_target;
    Options m_options;
    std::vector<Stroke> m_strokes;
    /// How many layers its target lies within.
    int m_layerDepth = 0;
    bool m_sharp = true;
};

} // namespace glisk
