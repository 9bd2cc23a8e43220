/*
 * Draws a tree of display objects in two steps: the add functions walk the tree and collect
 * strokes from the bottom up, and paint() then draws those that are not hidden. Objects with
 * filters, colour changes or clips that are not plain rectangles are first drawn by an inner
 * Painter into a Layer, which becomes one stroke of pixels and is kept in the cache for later
 * frames. m_sharp is lost once an approximate picture is used, and a layer that is not sharp is
 * made again next time.
 */
#include "runtime/graphics/Painter.hpp"

#include "runtime/display/Bitmap.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/graphics/Drawing.hpp"
#include "runtime/graphics/Effects.hpp"
#include "runtime/graphics/RasterCache.hpp"

#include <span>

namespace glisk {

namespace {

// A fainter alpha rounds to 0 of 255.
constexpr double FAINTEST_ALPHA = 0.5 / 255;
/// A turned drawing of up to this many pixels is always resampled.
constexpr double SMALL_DRAWING = 320 * 320;
/// How far beyond the clip a layer may reach for its filters.
constexpr int WIDEST_SPILL = 512;
/// Each layer within another may be as large as the screen. What lies deeper is not drawn.
constexpr int DEEPEST_LAYER = 8;

// Tells when pixels can be copied one to one. A position of 12.0000001 counts as whole, which
// allows for rounding errors in a chain of matrices, while 12.4 needs resampling.
bool isOnWholePixels(const Matrix& matrix)
{
    return sameShape(matrix, {}) && std::abs(matrix.tx - nearestPixel(matrix.tx)) < 1e-6 &&
           std::abs(matrix.ty - nearestPixel(matrix.ty)) < 1e-6;
}

double pixelCount(const Rect& bounds, const Matrix& matrix)
{
    // The determinant tells how much the matrix enlarges an area, turned or not: 100 x 50 at a
    // scale of 2 gives 20000.
    return bounds.width * bounds.height * std::abs(matrix.a * matrix.d - matrix.b * matrix.c);
}

bool hasShapedClip(const DisplayObject& object, const Matrix& matrix)
{
    // Rounded corners and turned edges cannot be expressed as a PixelBox, so such a clip has to be
    // cut out of a layer.
    return object.clipRect() && (object.clipRect()->cornerRadius > 0 || !isUpright(matrix));
}

Rect spilled(Rect area, const std::vector<Filter>& filters)
{
    // Each filter works on the output of the one before, so their spills add up.
    for (const Filter& filter : filters)
        area = filterRect(filter, area);
    return area;
}

/// Where the layer's pixels lie once its object has moved to that matrix.
PixelBox placed(const Layer& layer, const Matrix& matrix)
{
    // The shift is rounded to whole pixels, so a moved layer can be drawn again without resampling
    // it.
    return layer.box.moved(nearestPixel(matrix.tx - layer.matrix.tx),
                           nearestPixel(matrix.ty - layer.matrix.ty));
}

} // namespace

void Painter::addColor(const PixelBox& area, Pixel color, double alpha)
{
    m_strokes.push_back({.kind = Stroke::Kind::Color, .view = {{}, area, alpha}, .color = color});
}

void Painter::addObject(const DisplayObject& object, const View& view)
{
    if (!object.visible() || !isDrawable(view.matrix))
        return;
    ColorTransform color = object.colorTransform();
    View faded = view;
    // A fade needs no layer, and stays out of one so that it does not spoil the kept pixels.
    if (color.alphaOffset == 0)
        faded.alpha *= std::min(std::exchange(color.alphaMultiplier, 1), 1.0);
    // Written this way round, the test also drops an alpha that is not a number.
    if (!(faded.alpha > FAINTEST_ALPHA))
        return;
    if (object.filters().empty() && !color.changesColor())
        addContent(object, faded);
    else
        addLayer(object, faded, object.filters(), color);
}

void Painter::addContent(const DisplayObject& object, View view)
{
    if (hasShapedClip(object, view.matrix))
        return addLayer(object, view, {}, {});
    if (object.clipRect())
        view.clip = view.clip.intersection(PixelBox::nearest(view.matrix.apply(object.clipRect()->rect)));
    if (!view.clip.isEmpty())
        addInside(object, view);
}

void Painter::addInside(const DisplayObject& object, const View& view)
{
    if (const Sprite* sprite = object.asSprite()) {
        for (const auto& child : sprite->children())
            addObject(*child, {child->matrix().then(view.matrix), view.clip, view.alpha});
    } else if (const auto drawing = object.drawing()) {
        addDrawing(drawing, view);
    } else if (const auto* bitmap = dynamic_cast<const Bitmap*>(&object)) {
        addBitmap(*bitmap, view);
    }
}

void Painter::addDrawing(const Ref<const Drawing>& drawing, const View& view)
{
    const Rect bounds = drawing->bounds();
    const Rect covered = view.matrix.apply(bounds);
    if (bounds.isEmpty() || PixelBox::around(covered).intersection(view.clip).isEmpty())
        return;
    RasterCache* cache = m_options.cache;
    // Without a cache nothing can be kept, so the drawing is drawn directly in paint().
    if (!cache)
        return m_strokes.push_back({.kind = Stroke::Kind::Drawing, .view = view, .drawing = drawing});

    const bool upright = isUpright(view.matrix);
    if (const auto color = drawing->flatColor();
        color && upright && covered.width >= 1 && covered.height >= 1)
        return addColor(PixelBox::nearest(covered).intersection(view.clip), premultiplied(*color),
                        view.alpha);

    // A stamp is a picture resampled to fit. Small turned drawings use one at all times, and
    // others only while their matrix is changing and the options allow it; what remains is drawn
    // from tiles.
    const bool turned = !upright && pixelCount(bounds, view.matrix) <= SMALL_DRAWING;
    const bool changing = !turned && cache->isChanging(*drawing, view.matrix) && m_options.mayApproximate;
    if (!turned && !changing)
        return m_strokes.push_back({.kind = Stroke::Kind::Tiles, .view = view, .drawing = drawing});

    m_strokes.push_back(
        {.kind = Stroke::Kind::Stamp, .view = view, .stamp = cache->stamp(drawing, view.matrix)});
    // Only a changing drawing costs sharpness. A turned one is always resampled, so making its
    // layer again would gain nothing.
    m_sharp = m_sharp && !changing;
}

void Painter::addBitmap(const Bitmap& bitmap, View view)
{
    const auto& data = bitmap.bitmapData();
    if (!data || data->width() == 0)
        return;
    // A window that magnifies the stage must not bring out the pixels of a bitmap made for it.
    const bool smooth = bitmap.smoothing() || m_options.pixelScale != 1;
    const PixelSnapping snapping = bitmap.pixelSnapping();
    // A bitmap that is scaled or turned is snapped only if it asks for it always. One that is
    // neither is also snapped in automatic mode, or when it is not smoothed.
    if (snapping == PixelSnapping::Always ||
        (sameShape(view.matrix, {}) && (snapping == PixelSnapping::Auto || !smooth))) {
        view.matrix.tx = nearestPixel(view.matrix.tx);
        view.matrix.ty = nearestPixel(view.matrix.ty);
    }
    m_strokes.push_back(
        {.kind = Stroke::Kind::Pixels, .view = view, .pixels = {data, &data->surface()}, .smooth = smooth});
}

void Painter::addLayer(const DisplayObject& object, const View& view, std::vector<Filter> filters,
                       const ColorTransform& color)
{
    if (m_layerDepth == DEEPEST_LAYER)
        return;
    // Filter sizes are in stage units, while a layer has the pixels of the target.
    for (Filter& filter : filters)
        filter = scaledFilter(filter, m_options.pixelScale);
    // Shrinking, so that layers within layers cannot grow without end.
    const int spill = WIDEST_SPILL >> 2 * m_layerDepth;
    // A filter can bring in colour from outside the clip, so the layer has to reach beyond it by
    // as much as the filters spread, up to the limit.
    const Rect reach =
        spilled(view.clip.rect(), filters).intersection(view.clip.rect().inflated(spill, spill));
    const PixelBox needed = PixelBox::around(spilled(inkBounds(object, view.matrix), filters))
                                .intersection(PixelBox::around(reach));
    // The filters may need pixels around the clip, but if none of the result falls inside it there
    // is nothing to show.
    if (needed.intersection(view.clip).isEmpty())
        return;

    const ClipRect clip = object.clipRect().value_or(ClipRect{});
    // Holds what the layer's pixels depend on apart from the matrix, so that comparing recipes
    // shows whether they are still right.
    Layer::Recipe recipe{object.revision(), std::move(filters), color, clip.rect, clip.cornerRadius};
    Ref<Layer> unkept;
    // With a cache this is a reference to its entry, so assigning a new layer below also stores it
    // there. Without one the stroke's share keeps the layer alive until it is painted.
    Ref<Layer>& layer = m_options.cache ? m_options.cache->layer(object) : unkept;
    const bool reusable = layer && layer->sharp && layer->recipe == recipe &&
                          sameShape(layer->matrix, view.matrix) &&
                          (layer->whole || placed(*layer, view.matrix).contains(needed));
    if (!reusable) {
        // The old pixels are let go before the new surface is allocated, so that the two need not
        // exist at once.
        layer.reset();
        layer = std::make_shared<Layer>(
            Layer{std::move(recipe), view.matrix, needed, Surface(needed.width(), needed.height())});
        // If the box keeps a pixel away from the limit, the limit has cut nothing off. That pixel
        // allows for rounding outwards to whole pixels.
        layer->whole = reach.inflated(-1, -1).contains(needed.rect());
        fillLayer(*layer, object);
    }

    const PixelBox place = placed(*layer, view.matrix);
    m_strokes.push_back({.kind = Stroke::Kind::Pixels,
                         .view = {Matrix::translation(place.left, place.top), view.clip, view.alpha},
                         .pixels = {layer, &layer->pixels}});
    m_sharp = m_sharp && layer->sharp;
}

// Unlike an object's bounds, these leave out what is hidden and count what descendants' filters spill.
Rect Painter::inkBounds(const DisplayObject& object, const Matrix& matrix) const
{
    const Sprite* sprite = object.asSprite();
    const auto drawing = sprite ? nullptr : object.drawing();
    Rect ink;
    if (sprite) {
        for (const auto& child : sprite->children()) {
            Rect part = child->visible() ? inkBounds(*child, child->matrix().then(matrix)) : Rect{};
            if (part.isEmpty())
                continue;
            // The children's filters are counted here, while those of `object` itself are left to
            // the caller.
            for (const Filter& filter : child->filters())
                part = filterRect(scaledFilter(filter, m_options.pixelScale), part);
            ink = ink.united(part);
        }
    } else {
        ink = drawing ? matrix.apply(drawing->bounds()) : object.boundsThrough(matrix);
    }
    // The clip comes last because it also cuts what the children's filters spill.
    return object.clipRect() ? ink.intersection(matrix.apply(object.clipRect()->rect)) : ink;
}

void Painter::fillLayer(Layer& layer, const DisplayObject& object) const
{
    // Moves the corner of the layer's box to (0, 0) of its own surface.
    const View view{layer.matrix.then(Matrix::translation(-layer.box.left, -layer.box.top)),
                    layer.pixels.box()};
    Painter inner(layer.pixels, m_options);
    inner.m_layerDepth = m_layerDepth + 1;
    // addObject() or addContent() would send the object back to addLayer() for the same filters or
    // clip, so its inside is added directly.
    inner.addInside(object, view);
    inner.paint();
    layer.sharp = inner.isSharp();

    // The order matters: the clip is cut before the filters run, so that a blur softens the cut
    // edge and spreads past it, and the colours change last.
    if (object.clipRect())
        layer.pixels.keepInside(layer.recipe.clip, layer.recipe.cornerRadius, view.matrix);
    for (const Filter& filter : layer.recipe.filters)
        applyEffect(layer.pixels, filter);
    if (layer.recipe.color.changesColor())
        applyEffect(layer.pixels, layer.recipe.color);
}

void Painter::paint()
{
    PixelBox area;
    for (const Stroke& stroke : m_strokes)
        area = area.united(stroke.view.clip);

    // From the top down, so that no tile is made for what a full backdrop hides.
    std::size_t first = m_strokes.size();
    while (first > 0) {
        // With three strokes of which the middle one hides the whole area, the loop stops at index
        // 1, and the lowest stroke is neither prepared nor drawn.
        Stroke& stroke = m_strokes[--first];
        if (stroke.kind == Stroke::Kind::Tiles)
            stroke.tiles = &m_options.cache->tiles(stroke.drawing, stroke.view.matrix, stroke.view.clip);
        if (hides(stroke, area))
            break;
    }
    // Tiles ordered above have to be made before the strokes that use them are drawn.
    if (m_options.cache)
        m_options.cache->makeOrdered();
    for (const Stroke& stroke : std::span(m_strokes).subspan(first))
        paint(stroke);
    m_strokes.clear();
}

// Answers only when it is certain: a stroke must be at full alpha, and its clip and its opaque
// pixels must cover the whole area. Stamps and direct drawings never count.
bool Painter::hides(const Stroke& stroke, const PixelBox& area) const
{
    const auto& [matrix, clip, alpha] = stroke.view;
    if (alpha < 1 || !clip.contains(area))
        return false;
    switch (stroke.kind) {
    case Stroke::Kind::Color:
        return isOpaque(stroke.color);
    case Stroke::Kind::Pixels:
        return stroke.pixels->opaque() && isUpright(matrix) &&
               PixelBox::nearest(matrix.apply(stroke.pixels->box().rect())).contains(area);
    case Stroke::Kind::Tiles:
        // Comparing positions comes first because it is cheap, while asking about opacity means
        // making the tiles.
        if (!stroke.tiles->placed(matrix).contains(area))
            return false;
        m_options.cache->makeOrdered();
        return stroke.tiles->isOpaqueIn(matrix, area);
    case Stroke::Kind::Stamp:
    case Stroke::Kind::Drawing:
        break;
    }
    return false;
}

void Painter::paint(const Stroke& stroke)
{
    const auto& [matrix, clip, alpha] = stroke.view;
    switch (stroke.kind) {
    case Stroke::Kind::Color:
        return m_target.blendColor(clip, stroke.color, alpha);
    case Stroke::Kind::Pixels:
        // Whole positions are blended pixel for pixel, which keeps them exact; any other matrix
        // has to be resampled.
        if (isOnWholePixels(matrix))
            return m_target.blend(*stroke.pixels, nearestPixel(matrix.tx), nearestPixel(matrix.ty), clip,
                                  alpha);
        return m_target.resample(*stroke.pixels, matrix, clip, alpha, stroke.smooth, true);
    case Stroke::Kind::Stamp: {
        const Stamp& stamp = stroke.stamp->get();
        // The stamp has a scale of its own, so its pixels are first taken back to the drawing's
        // coordinates and from there to the target.
        return m_target.resample(stamp.pixels, stamp.toDrawing.then(matrix), clip, alpha, true, false);
    }
    case Stroke::Kind::Tiles:
        return stroke.tiles->paint(m_target, matrix, clip, alpha);
    case Stroke::Kind::Drawing:
        return m_target.draw(*stroke.drawing, matrix, clip, alpha);
    }
}

} // namespace glisk
