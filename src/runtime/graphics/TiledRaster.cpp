/*
 * Keeps a drawing as a grid of pixel tiles for one scale and angle, and paints those that a part
 * of the target needs. The constructor settles the raster's size, its matrix and the tile size.
 * Then order() enters the tiles under an area in the map and hands their jobs to the workers, and
 * painting or the opacity test reads them back. All of these go through forTilesUnder(), which
 * gives a tile the same box, and so the same map key, each time.
 */
#include "runtime/graphics/TiledRaster.hpp"

namespace glisk {

namespace {

constexpr int WIDEST_TILE = 2048;
/// Every tile costs a pass over the whole drawing, so tiles grow with the scale: this is their area in the
/// drawing's own units.
constexpr double TILE_AREA = 50'000;
constexpr double LEAST_TILE_PIXELS = 1 << 17;
constexpr double MOST_TILE_PIXELS = 1 << 20;
/// From this length on, stretching by less than a pixel cannot be seen.
constexpr double LONG_SIDE = 256;

struct Axis
{
    double corner;
    // What the exact length is multiplied by to fill its pixels; 1 for a side that is not
    // stretched.
    double stretch;
    int length;
};

// A long side is stretched to whole pixels, so that drawings laid edge to edge leave no seam. A short one
// keeps its origin on a pixel corner.
Axis layOut(double start, double length, bool upright)
{
    // Absorbs rounding errors: without it, a length of 300.0000001 would take 301 pixels.
    constexpr double SLACK = 1e-6;
    if (upright && length >= LONG_SIDE) {
        // A length of 300.4 becomes 301 pixels, with a stretch of about 1.002.
        const double whole = std::ceil(length - SLACK);
        return {start, whole / length, nearestPixel(whole)};
    }
    // With a start of 10.3 and a length of 20.5, the corner is 10 and the end, 30.8, goes up to
    // 31: 21 pixels.
    const double corner = std::floor(start + SLACK);
    return {corner, 1, nearestPixel(std::ceil(start + length - SLACK) - corner)};
}

/// The size of equal parts of a length, none longer than `longest`.
int evenPart(int length, std::int64_t longest)
{
    // A length of 5000 with 2048 as the longest makes 3 parts of 1667. An empty length still gives
    // 1, because forTilesUnder() takes remainders by the result.
    const std::int64_t parts = std::max<std::int64_t>(1, (length + longest - 1) / longest);
    return std::max(1, static_cast<int>((length + parts - 1) / parts));
}

PackedPixels rasterise(const Drawing& drawing, const Matrix& toRaster, const PixelBox& box)
{
    Surface sheet(box.width(), box.height());
    // Moves the box's corner to the sheet's origin, so that the sheet holds just this tile's part
    // of the raster.
    sheet.draw(drawing, toRaster.then(Matrix::translation(-box.left, -box.top)), sheet.box());
    return PackedPixels(sheet);
}

} // namespace

TiledRaster::TiledRaster(const Rect& bounds, const Matrix& matrix)
    : m_shape{matrix.a, matrix.b, matrix.c, matrix.d}
{
    const Rect extent = m_shape.apply(bounds);
    const Axis across = layOut(extent.x, extent.width, isUpright(matrix));
    const Axis down = layOut(extent.y, extent.height, isUpright(matrix));
    m_corner = {across.corner, down.corner};
    m_box = {0, 0, across.length, down.length};
    // The corner goes to the origin before the stretch, which would otherwise shift it too.
    m_toRaster = m_shape.then(Matrix::translation(-m_corner.x, -m_corner.y))
                     .then(Matrix::scaling(across.stretch, down.stretch));

    // How much the matrix enlarges an area. A scale of 2 gives 4, so tiles of 200,000 pixels; a
    // scale of 1 would give 50,000, which is raised to 131,072.
    const double magnification = std::abs(matrix.a * matrix.d - matrix.b * matrix.c);
    const int tilePixels =
        nearestPixel(std::max(LEAST_TILE_PIXELS, std::min(TILE_AREA * magnification, MOST_TILE_PIXELS)));
    m_tileWidth = evenPart(m_box.width(), WIDEST_TILE);
    // The width is at most 2048, so the height may be at least 64 and the limit is never zero.
    m_tileHeight = evenPart(m_box.height(), tilePixels / m_tileWidth);
}

PixelBox TiledRaster::placed(const Matrix& matrix) const
{
    return m_box.moved(nearestPixel(matrix.tx + m_corner.x), nearestPixel(matrix.ty + m_corner.y));
}

void TiledRaster::forTilesUnder(const Matrix& matrix, const PixelBox& area, const auto& visit) const
{
    const PixelBox place = placed(matrix);
    // From the target's pixels to the raster's own. The cut to m_box also keeps the remainders
    // below from being negative.
    const PixelBox part = area.moved(-place.left, -place.top).intersection(m_box);
    if (part.isEmpty())
        return;
    // Goes back to the start of a tile: with tiles 64 high, a part that begins at 150 starts at
    // 128.
    for (int top = part.top - part.top % m_tileHeight; top < part.bottom; top += m_tileHeight) {
        for (int left = part.left - part.left % m_tileWidth; left < part.right; left += m_tileWidth)
            visit(m_box.intersection({left, top, left + m_tileWidth, top + m_tileHeight}));
    }
}

void TiledRaster::order(const Ref<const Drawing>& drawing, const Matrix& matrix, const PixelBox& area,
                        std::int64_t frame, Workers& workers, Workers::Need need)
{
    forTilesUnder(matrix, area, [&](const PixelBox& box) {
        Tile& tile = m_tiles[{box.top, box.left}];
        tile.lastUse = frame;
        const bool isNew = !tile.pixels;
        // The job holds the drawing and copies of the matrix and box, so it needs nothing of this
        // object while it runs.
        if (isNew)
            tile.pixels = std::make_shared<Pending<PackedPixels>>(
                [drawing, toRaster = m_toRaster, box] { return rasterise(*drawing, toRaster, box); });
        // A tile ordered for later may still be waiting in that queue, so a more urgent need adds
        // it again.
        if (isNew || (need != Workers::Need::Later && !tile.pixels->isDone()))
            workers.add(tile.pixels, need);
    });
}

bool TiledRaster::isMade(const Matrix& matrix, const PixelBox& area) const
{
    bool made = true;
    forTilesUnder(matrix, area, [&](const PixelBox& box) {
        const auto tile = m_tiles.find({box.top, box.left});
        made = made && tile != m_tiles.end() && tile->second.pixels->isDone();
    });
    return made;
}

bool TiledRaster::isOpaqueIn(const Matrix& matrix, const PixelBox& area) const
{
    bool opaque = true;
    forTilesUnder(matrix, area, [&](const PixelBox& box) { opaque = opaque && pixelsAt(box).opaque(); });
    return opaque;
}

void TiledRaster::paint(Surface& target, const Matrix& matrix, const PixelBox& clip, double alpha) const
{
    const PixelBox place = placed(matrix);
    forTilesUnder(matrix, clip, [&](const PixelBox& box) {
        pixelsAt(box).paint(target, place.left + box.left, place.top + box.top, clip, alpha);
    });
}

void TiledRaster::dropUnusedSince(std::int64_t frame)
{
    // Tiles used in that very frame stay.
    std::erase_if(m_tiles, [&](const auto& entry) { return entry.second.lastUse < frame; });
}

const PackedPixels& TiledRaster::pixelsAt(const PixelBox& box) const
{
    // Throws std::out_of_range for a tile that was never ordered. get() makes the pixels on this
    // thread if no other has begun them.
    return m_tiles.at({box.top, box.left}).pixels->get();
}

} // namespace glisk
