/*
 * Turns what a sprite shows at the moment into a pixel buffer, with the place of the sprite's
 * origin inside it. convertFrameInBmp leads the work: chooseZone picks the rectangle, draw
 * projects it and fills the buffer, and one blank pixel stands in when there is nothing to draw or
 * an Error is thrown. The display functions wrap that record in a Bitmap. The debug colour belongs
 * to the runtime, so it affects the buffers of all rasterizers made after it is set.
 */
#include "framework/effects/RasterizeMgr.hpp"

#include "framework/effects/VornBitmapData.hpp"
#include "framework/system/Config.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Numbers.hpp"
#include "runtime/display/Stage.hpp"

#include <cmath>

namespace glisk {

namespace {

/// Bounds come through matrices, so a size of 100 may arrive a hair to either side of it.
constexpr double SLACK = 1e-7;

struct DebugFill
{
    std::optional<std::uint32_t> argb;
};

int wholePixels(double length)
{
    // A length of 99.99999999 counts as 100 pixels. The cap keeps huge lengths within the range of
    // int.
    return toInt(std::min(length + SLACK, 1e9));
}

} // namespace

void RasterizeMgr::setDebugARGB(std::uint32_t argb)
{
    runtime().state<DebugFill>().argb = argb;
}

Rect RasterizeMgr::getBoundingBox(const DisplayObject& object, Rect box)
{
    if (const Sprite* container = object.asSprite()) {
        for (const auto& child : container->children())
            box = getBoundingBox(*child, box);
    }
    for (const Filter& filter : object.filters()) {
        const Rect output = filterRect(filter, {0, 0, object.width(), object.height()});
        // Width and height grow independently. A 100 by 40 box with a filter output of {-4, -4,
        // 108, 48} becomes that output, while a smaller output changes nothing.
        if (output.width > box.width) {
            box.width = output.width;
            box.x = std::min(box.x, output.x);
        }
        if (output.height > box.height) {
            box.height = output.height;
            box.y = std::min(box.y, output.y);
        }
    }
    return box;
}

Rect RasterizeMgr::grownByFilters(const DisplayObject& object, const Rect& zone)
{
    const Rect box = getBoundingBox(object, {0, 0, zone.width, zone.height});
    // The slack keeps rounding noise from adding a pixel: a left edge of 9.99999999 gives 10, not
    // 9, and a width of 100.00000001 gives 100, not 101.
    return {std::floor(zone.x + box.x + SLACK), std::floor(zone.y + box.y + SLACK),
            std::ceil(box.width - SLACK), std::ceil(box.height - SLACK)};
}

// The search for the window reads target, so target has to stay declared before mcDraw in the
// class.
RasterizeMgr::RasterizeMgr(Ref<Sprite> container, const std::optional<Rect>& zone, Ref<DisplayObject> window,
                           bool stabilize, BufferFactory makeBuffer)
    : target(std::move(container)), drawZone(zone),
      mcDraw(window ? std::move(window) : target->getChildByName("mcDraw")), useStabilizer(stabilize),
      bitmapDataClass(std::move(makeBuffer))
{
    if (!bitmapDataClass)
        bitmapDataClass = make<VornBitmapData, int, int, bool, std::uint32_t>;
    if (Config::get("showRasterizations").toNumber() == 1)
        setDebugARGB(DEFAULT_DEBUG_ARGB);
}

RasterizedInfos RasterizeMgr::convertFrameInBmp(const RasterizeOptions& options)
{
    // The quality is remembered here and put back at the end. Errors from the drawing are caught
    // in between, so the function still gets there.
    Stage* stage = options.bestQuality ? Config::fields().stage : nullptr;
    const StageQuality quality = stage ? stage->quality() : StageQuality::Best;
    if (stage)
        stage->setQuality(StageQuality::Best);

    RasterizedInfos record{.snap = options.snap, .smooth = options.smooth};
    try {
        if (const Rect zone = target ? chooseZone(options.offsetRect) : Rect{}; !zone.isEmpty())
            draw(record, zone, options);
    } catch (const Error& error) {
        Log::error("RasterizeMgr: {} is not drawn: {}", target->className(), error.what());
    }
    // Makes sure that a record has a picture, as callers use bmp without a test.
    if (!record.bmp)
        record.bmp = makeBuffer(1, 1, options);

    if (stage)
        stage->setQuality(quality);
    return record;
}

Ref<Bitmap> RasterizeMgr::getDisplayBmp(const RasterizeOptions& options)
{
    auto bitmap = getPlacedDisplayBmp(options);
    bitmap->setPosition({});
    return bitmap;
}

Ref<Bitmap> RasterizeMgr::getPlacedDisplayBmp(RasterizeOptions options)
{
    // Fills in the default alone; a caller who asks for an opaque picture still gets one.
    options.transparent = options.transparent.value_or(true);
    const RasterizedInfos record = convertFrameInBmp(options);
    auto bitmap = make<Bitmap>(record.bmp, record.snap, record.smooth);
    if (target)
        bitmap->setPosition({target->x() - record.x, target->y() - record.y});
    return bitmap;
}

void RasterizeMgr::destroy()
{
    // A conversion after this finds no target and gives the blank pixel.
    target.reset();
    drawZone.reset();
    mcDraw.reset();
}

RasterizeMgr::Projection RasterizeMgr::convertTransform(double x, double y, double width, double height) const
{
    // The target's position is dropped, since just its scale and rotation shape the picture. For a
    // zone {-10, 0, 100, 50} at scale 2, x is 10, the box is {-20, 0, 200, 100}, and the matrix
    // ends with a shift of 20 that brings the corner to 0.
    Matrix matrix = target->matrix();
    matrix.tx = matrix.ty = 0;
    const Rect box = matrix.apply(Rect{-x, -y, width, height});
    return {box.width, box.height, matrix.then(Matrix::translation(-box.x, -box.y))};
}

ColorMatrixFilter RasterizeMgr::getDebugFilter()
{
    return {{0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}};
}

Rect RasterizeMgr::chooseZone(const std::optional<Rect>& offsetRect)
{
    if (drawZone)
        return stabilized(*drawZone);
    if (mcDraw) {
        // Hidden before the drawing, so that the window itself does not appear in the picture.
        mcDraw->setVisible(false);
        // The direct way also works when the target's own matrix has no inverse.
        const Rect window = mcDraw->parent() == target.get() ? mcDraw->boundsThrough(mcDraw->matrix())
                                                             : mcDraw->getBounds(*target);
        if (!offsetRect)
            return window;
        // With a window at (5, 5), the part {10, 0, 20, 20} becomes {15, 5, 20, 20} in the
        // target's coordinates.
        return {window.x + offsetRect->x, window.y + offsetRect->y, offsetRect->width, offsetRect->height};
    }
    const Rect bounds = target->localBounds();
    // Empty bounds are returned as they are, because the stabiliser's margin would make an empty
    // zone 4 pixels wide and have it drawn.
    return bounds.isEmpty() ? bounds : grownByFilters(*target, stabilized(bounds));
}

Rect RasterizeMgr::stabilized(const Rect& zone) const
{
    if (!useStabilizer)
        return zone;
    // Rounds first, then adds the margin: {0.4, 0, 99.6, 50} becomes {0, 0, 100, 50}, then {-2,
    // -2, 104, 54}.
    return Rect{roundHalfUp(zone.x), roundHalfUp(zone.y), roundHalfUp(zone.width), roundHalfUp(zone.height)}
        .inflated(stabilizerOffset, stabilizerOffset);
}

void RasterizeMgr::draw(RasterizedInfos& record, const Rect& zone, const RasterizeOptions& options) const
{
    Projection projection{zone.width, zone.height, Matrix::translation(-zone.x, -zone.y)};
    Point origin{-zone.x, -zone.y};
    if (options.useInstanceTransform) {
        // Caught in convertFrameInBmp, which logs it and falls back to the blank pixel.
        if (!target->matrix().inverted())
            throw Error("its matrix is singular");
        projection = convertTransform(origin.x, origin.y, zone.width, zone.height);
        projection.width = roundHalfUp(projection.width);
        projection.height = roundHalfUp(projection.height);
        origin = {roundHalfUp(projection.matrix.tx), roundHalfUp(projection.matrix.ty)};
    }
    // Returns with bmp still null, which tells the caller to supply the blank pixel.
    if (wholePixels(projection.width) < 1 || wholePixels(projection.height) < 1)
        return;

    const auto buffer = makeBuffer(wholePixels(projection.width), wholePixels(projection.height), options);
    // The target's own filters meet only the fill: a clip that shows its own pictures applies them live.
    for (const Filter& filter : target->filters())
        buffer->applyFilter(filter);
    buffer->draw(*target, projection.matrix);
    for (const Filter& filter : options.filters)
        buffer->applyFilter(filter);

    // Filled in last, so that an error during the drawing leaves no half-drawn picture in the
    // record.
    record.bmp = buffer;
    record.x = origin.x;
    record.y = origin.y;
    record.size = projection.width * projection.height * RasterizedInfos::BITS_PER_PIXEL;
}

Ref<BitmapData> RasterizeMgr::makeBuffer(int width, int height, const RasterizeOptions& options) const
{
    const auto debugFill = runtime().state<DebugFill>().argb;
    // A debug colour forces transparency, as its alpha would be lost in an opaque buffer.
    return bitmapDataClass(width, height, debugFill || options.transparent.value_or(false),
                           debugFill.value_or(0));
}

} // namespace glisk
