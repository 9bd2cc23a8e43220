/*
 * Keeps rendered pixels between frames, so that a picture can reuse tiles, stamps and layers
 * instead of rendering them again. Tiles and stamps are filed under the drawing's address and
 * layers under the object's, each beside a weak reference that tells whether the owner still
 * lives. Asking for pixels during a frame counts them as used in it, and tiles and stamps are
 * ordered from the workers. endFrame() closes the frame: it removes the entries of the dead, trims
 * what went unused to a budget, and moves the frame number on.
 */
#include "runtime/graphics/RasterCache.hpp"

#include "runtime/graphics/Drawing.hpp"

#include <map>

namespace glisk {

namespace {

/// A stamp is finer than asked, which keeps it sharp when turned and leaves room to grow.
constexpr double STAMP_HEADROOM = 1.25;
constexpr double MOST_ENLARGEMENT = 1.15;
constexpr double MOST_REDUCTION = 2;
constexpr double MOST_STAMP_PIXELS = 1 << 20;
constexpr double LONGEST_STAMP_SIDE = 4096;

Workers::Need urgently(const Drawing& drawing)
{
    return drawing.isThreadSafe() ? Workers::Need::Now : Workers::Need::NowOnThisThread;
}

// The lengths of the matrix's axes give the size on the target whatever the angle. The area limit
// leaves room for the headroom that stamp() adds later: bounds of 2000 by 2000 under the identity
// give 0.4096, which becomes 0.512 and so 1024 by 1024 pixels. Neither side of the bounds may be
// zero, as both are divisors.
Point stampScale(const Rect& bounds, const Matrix& matrix)
{
    const double width = std::min(std::hypot(matrix.a, matrix.b) * bounds.width, LONGEST_STAMP_SIDE);
    const double height = std::min(std::hypot(matrix.c, matrix.d) * bounds.height, LONGEST_STAMP_SIDE);
    const double shrink = std::min(1.0, std::sqrt(MOST_STAMP_PIXELS / (width * height)) / STAMP_HEADROOM);
    return {width * shrink / bounds.width, height * shrink / bounds.height};
}

// A stamp kept at scale 1.25 serves wanted scales from 0.625 to 1.4375.
bool serves(double kept, double wanted)
{
    return wanted <= kept * MOST_ENLARGEMENT && wanted >= kept / MOST_REDUCTION;
}

Stamp makeStamp(const Drawing& drawing, Point scale)
{
    // A clear border gives the edges something to fade into.
    const Rect bounds = drawing.bounds();
    const double width = std::ceil(bounds.width * scale.x);
    const double height = std::ceil(bounds.height * scale.y);
    // Sizes are rounded up to whole pixels, so the scale is taken from them again to make the
    // drawing fill them exactly. The shift by 1 is the border.
    const Matrix toPixels = Matrix::translation(-bounds.x, -bounds.y)
                                .then({width / bounds.width, 0, 0, height / bounds.height, 1, 1});
    Surface pixels(nearestPixel(width) + 2, nearestPixel(height) + 2);
    pixels.draw(drawing, toPixels, pixels.box());

    // Cropping to the visible pixels saves memory, and one pixel around them is kept as the
    // border.
    PixelBox used = pixels.visibleBox(pixels.box());
    used = pixels.box().intersection({used.left - 1, used.top - 1, used.right + 1, used.bottom + 1});
    // Goes from the cropped pixels to the uncropped ones first, then back through the rendering
    // matrix.
    const Matrix toDrawing =
        Matrix::translation(used.left, used.top).then(toPixels.inverted().value_or(Matrix{}));
    return {Surface(pixels, used), toDrawing};
}

} // namespace

// The result can be held while more rasters are added, because they live in a list, whose elements
// do not move.
const TiledRaster& RasterCache::tiles(const Ref<const Drawing>& drawing, const Matrix& matrix,
                                      const PixelBox& clip)
{
    TiledRaster& raster = rasterOf(*drawing, matrix);
    raster.order(drawing, matrix, clip, m_frame, m_workers, urgently(*drawing));
    return raster;
}

void RasterCache::keepReady(const Ref<const Drawing>& drawing, const Matrix& matrix)
{
    if (!drawing->isThreadSafe())
        return;
    TiledRaster& raster = rasterOf(*drawing, matrix);
    raster.order(drawing, matrix, raster.placed(matrix), m_frame, m_workers, Workers::Need::Later);
}

// Looks entries up without creating them or counting a use. An expired owner means that the entry
// belonged to an earlier drawing at the same address.
bool RasterCache::isMade(const Drawing& drawing, const Matrix& matrix) const
{
    if (!drawing.isThreadSafe())
        return true;
    const auto entry = m_drawings.find(&drawing);
    if (entry == m_drawings.end() || entry->second.owner.expired())
        return false;
    return std::ranges::any_of(entry->second.rasters, [&](const TiledRaster& raster) {
        return raster.fits(matrix) && raster.isMade(matrix, raster.placed(matrix));
    });
}

Ref<Pending<Stamp>> RasterCache::stamp(const Ref<const Drawing>& drawing, const Matrix& matrix)
{
    auto& stamps = entryOf(*drawing).stamps;
    const Point wanted = stampScale(drawing->bounds(), matrix);
    for (KeptStamp& kept : stamps) {
        if (serves(kept.scale.x, wanted.x) && serves(kept.scale.y, wanted.y)) {
            kept.lastUse = m_frame;
            return kept.stamp;
        }
    }
    const Point scale{wanted.x * STAMP_HEADROOM, wanted.y * STAMP_HEADROOM};
    // The task holds its own reference to the drawing, which keeps it alive until the stamp is
    // made.
    auto stamp = std::make_shared<Pending<Stamp>>([drawing, scale] { return makeStamp(*drawing, scale); });
    stamps.push_back({stamp, scale, m_frame});
    m_workers.add(stamp, urgently(*drawing));
    return stamp;
}

// Also records the matrix for the next frame's answer, so a drawing that holds its new scale for a
// second frame no longer counts as changing. Ask before tiles(), which adds a fitting raster and
// would turn the answer to false.
bool RasterCache::isChanging(const Drawing& drawing, const Matrix& matrix)
{
    DrawingEntry& entry = entryOf(drawing);
    entry.shown.push_back(matrix);
    return !entry.shownBefore.empty() &&
           std::ranges::none_of(entry.rasters, [&](const auto& raster) { return raster.fits(matrix); }) &&
           std::ranges::none_of(entry.shownBefore,
                                [&](const auto& shown) { return sameShape(shown, matrix); });
}

Ref<Layer>& RasterCache::layer(const DisplayObject& object)
{
    LayerEntry& entry = m_layers[&object];
    if (entry.owner.expired())
        entry = {object.weak_from_this()};
    entry.lastUse = m_frame;
    return entry.layer;
}

void RasterCache::forEachKept(const auto& visit) const
{
    for (const auto& [drawing, entry] : m_drawings) {
        for (const TiledRaster& raster : entry.rasters)
            raster.forEachTile(visit);
        for (const KeptStamp& kept : entry.stamps)
            visit(kept.lastUse, kept.stamp->bytes());
    }
    for (const auto& [object, entry] : m_layers)
        visit(entry.lastUse, entry.layer ? entry.layer->pixels.bytes() : 0);
}

void RasterCache::endFrame(std::size_t spareBytes)
{
    // The dead go first, so that their bytes do not count against the budget.
    std::erase_if(m_layers, [](const auto& item) { return item.second.owner.expired(); });
    std::erase_if(m_drawings, [](const auto& item) { return item.second.owner.expired(); });
    std::size_t spare = 0;
    forEachKept([&](std::int64_t frame, std::size_t bytes) { spare += frame < m_frame ? bytes : 0; });
    // Trimming below the budget keeps the next few frames from having to trim again.
    if (spare > spareBytes)
        dropUnusedSince(oldestAffordableFrame(spareBytes - spareBytes / 8));
    for (auto& [drawing, entry] : m_drawings) {
        entry.shownBefore.swap(entry.shown);
        entry.shown.clear();
    }
    // Comes last, since the trimming above tells this frame's pixels by the old number.
    ++m_frame;
}

std::size_t RasterCache::bytes() const
{
    std::size_t total = 0;
    forEachKept([&](std::int64_t, std::size_t bytes) { total += bytes; });
    return total;
}

TiledRaster& RasterCache::rasterOf(const Drawing& drawing, const Matrix& matrix)
{
    auto& rasters = entryOf(drawing).rasters;
    const auto found = std::ranges::find_if(rasters, [&](const auto& raster) { return raster.fits(matrix); });
    return found != rasters.end() ? *found : rasters.emplace_back(drawing.bounds(), matrix);
}

RasterCache::DrawingEntry& RasterCache::entryOf(const Drawing& drawing)
{
    // The address may be that of a drawing that has died since the last frame.
    DrawingEntry& entry = m_drawings[&drawing];
    if (entry.owner.expired())
        entry = {drawing.weak_from_this()};
    return entry;
}

// Adds up bytes from the latest frame back, counting the current one as free. With a budget of 7,
// and 4 bytes last used in each of frames 9 and 8, the sum passes it at 8 and the answer is 9.
// Zero means that everything fits.
std::int64_t RasterCache::oldestAffordableFrame(std::size_t spareBytes) const
{
    std::map<std::int64_t, std::size_t, std::greater<>> bytesByLastUse;
    forEachKept([&](std::int64_t frame, std::size_t bytes) { bytesByLastUse[frame] += bytes; });

    std::size_t total = 0;
    for (const auto& [frame, bytes] : bytesByLastUse) {
        total += frame < m_frame ? bytes : 0;
        if (total > spareBytes)
            return frame + 1;
    }
    return 0;
}

// Tiles are dropped singly, and a raster goes only once it has none left. The current frame's
// pixels survive, as the limit is never later than that frame.
void RasterCache::dropUnusedSince(std::int64_t frame)
{
    for (auto& [drawing, entry] : m_drawings) {
        for (TiledRaster& raster : entry.rasters)
            raster.dropUnusedSince(frame);
        entry.rasters.remove_if([](const TiledRaster& raster) { return raster.isEmpty(); });
        std::erase_if(entry.stamps, [&](const KeptStamp& kept) { return kept.lastUse < frame; });
    }
    std::erase_if(m_layers, [&](const auto& item) { return item.second.lastUse < frame; });
}

} // namespace glisk
