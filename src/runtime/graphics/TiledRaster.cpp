#include "runtime/graphics/TiledRaster.hpp"

#include <utility>

namespace glisk {

namespace {

constexpr int TILE_WIDTH = 128;
constexpr int TILE_HEIGHT = 32;
/// Tiles are made on a sheet of this many pixels, or of a little more than the view when that is larger.
constexpr std::int64_t LEAST_SHEET_PIXELS = 1 << 19;
/// From this length on, stretching by less than a pixel cannot be seen.
constexpr double LONG_SIDE = 256;

std::int64_t keyOf(int column, int row)
{
    return std::int64_t{row} << 32 | column;
}

struct Axis
{
    double corner;
    double stretch;
    int length;
};

// A long side is stretched to whole pixels, so that drawings laid edge to edge leave no seam. A short one
// keeps its origin on a pixel corner.
Axis layOut(double start, double length, bool upright)
{
    constexpr double SLACK = 1e-6;
    if (upright && length >= LONG_SIDE) {
        const double whole = std::ceil(length - SLACK);
        return {start, whole / length, nearestPixel(whole)};
    }
    const double corner = std::floor(start + SLACK);
    return {corner, 1, nearestPixel(std::ceil(start + length - SLACK) - corner)};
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
    m_toRaster = m_shape.then(Matrix::translation(-m_corner.x, -m_corner.y))
                     .then(Matrix::scaling(across.stretch, down.stretch));
}

void TiledRaster::prepare(const Drawing& drawing, const Matrix& matrix, const PixelBox& clip,
                          std::int64_t frame)
{
    const PixelBox tiles = tilesUnder(matrix, clip);
    const std::int64_t sheetPixels = std::max(LEAST_SHEET_PIXELS, clip.area() + clip.area() / 8);
    // A pass over a drawing costs much the same for a strip as for all of it, so one that fits a sheet is
    // made whole, and does not pay again for each row that scrolls in.
    const bool fitsSheet = m_box.area() <= sheetPixels;
    // Rows that lack the same columns make one sheet: a diagonal scroll uncovers an L, not a whole screen.
    PixelBox sheet;
    for (int row = tiles.top; row < tiles.bottom; ++row) {
        PixelBox missing;
        for (int column = tiles.left; column < tiles.right; ++column) {
            if (const auto found = m_tiles.find(keyOf(column, row)); found != m_tiles.end())
                found->second.lastUse = frame;
            else
                missing = missing.united({column, row, column + 1, row + 1});
        }
        if (fitsSheet && !missing.isEmpty())
            rasterise(drawing, tilesUnder(matrix, placed(matrix)), frame);
        if (fitsSheet)
            continue;
        if (missing.left != sheet.left || missing.right != sheet.right || boxOf(sheet).area() >= sheetPixels)
            rasterise(drawing, std::exchange(sheet, {}), frame);
        sheet = sheet.united(missing);
    }
    rasterise(drawing, sheet, frame);
}

bool TiledRaster::covers(const Matrix& matrix, const PixelBox& area) const
{
    if (!placed(matrix).contains(area))
        return false;
    const PixelBox tiles = tilesUnder(matrix, area);
    for (int row = tiles.top; row < tiles.bottom; ++row) {
        for (int column = tiles.left; column < tiles.right; ++column) {
            const Tile& tile = m_tiles.at(keyOf(column, row));
            if (!tile.opaque || tile.box != boxOf({column, row, column + 1, row + 1}))
                return false;
        }
    }
    return true;
}

void TiledRaster::paint(Surface& target, const Matrix& matrix, const PixelBox& clip, double alpha) const
{
    const PixelBox place = placed(matrix);
    const PixelBox tiles = tilesUnder(matrix, clip);
    for (int row = tiles.top; row < tiles.bottom; ++row) {
        for (int column = tiles.left; column < tiles.right; ++column) {
            const Tile& tile = m_tiles.at(keyOf(column, row));
            const PixelBox box = tile.box.moved(place.left, place.top);
            if (!tile.pixels)
                target.blendColor(box.intersection(clip), tile.color, alpha);
            else if (tile.pixels->width() < box.width())
                target.blendRows(*tile.pixels, box, clip, alpha);
            else
                target.blend(*tile.pixels, box.left, box.top, clip, alpha);
        }
    }
}

void TiledRaster::dropUnusedSince(std::int64_t frame)
{
    std::erase_if(m_tiles, [&](const auto& entry) {
        const bool unused = entry.second.lastUse < frame;
        m_bytes -= unused ? entry.second.bytes() : 0;
        return unused;
    });
}

PixelBox TiledRaster::placed(const Matrix& matrix) const
{
    return m_box.moved(nearestPixel(matrix.tx + m_corner.x), nearestPixel(matrix.ty + m_corner.y));
}

PixelBox TiledRaster::tilesUnder(const Matrix& matrix, const PixelBox& area) const
{
    const PixelBox place = placed(matrix);
    const PixelBox part = area.moved(-place.left, -place.top).intersection(m_box);
    if (part.isEmpty())
        return {};
    return {part.left / TILE_WIDTH, part.top / TILE_HEIGHT, (part.right - 1) / TILE_WIDTH + 1,
            (part.bottom - 1) / TILE_HEIGHT + 1};
}

PixelBox TiledRaster::boxOf(const PixelBox& tiles) const
{
    return m_box.intersection({tiles.left * TILE_WIDTH, tiles.top * TILE_HEIGHT, tiles.right * TILE_WIDTH,
                               tiles.bottom * TILE_HEIGHT});
}

void TiledRaster::rasterise(const Drawing& drawing, const PixelBox& tiles, std::int64_t frame)
{
    if (tiles.isEmpty())
        return;
    const PixelBox area = boxOf(tiles);
    Surface sheet(area.width(), area.height());
    sheet.draw(drawing, m_toRaster.then(Matrix::translation(-area.left, -area.top)), sheet.box());

    for (int row = tiles.top; row < tiles.bottom; ++row) {
        for (int column = tiles.left; column < tiles.right; ++column) {
            if (m_tiles.contains(keyOf(column, row)))
                continue;
            Tile tile = cut(sheet, boxOf({column, row, column + 1, row + 1}).moved(-area.left, -area.top));
            tile.box = tile.box.moved(area.left, area.top);
            tile.lastUse = frame;
            m_bytes += tile.bytes();
            m_tiles.emplace(keyOf(column, row), std::move(tile));
        }
    }
}

TiledRaster::Tile TiledRaster::cut(const Surface& sheet, const PixelBox& part)
{
    const PixelBox box = sheet.visibleBox(part);
    if (box.isEmpty())
        return {};

    const Pixel first = sheet.row(box.top)[box.left];
    Pixel common = first;
    Pixel changesAcross = 0;
    Pixel changesDown = 0;
    for (int y = box.top; y < box.bottom; ++y) {
        const Pixel* row = sheet.row(y);
        changesDown |= row[box.left] ^ first;
        for (int x = box.left; x < box.right; ++x) {
            common &= row[x];
            changesAcross |= row[x] ^ row[box.left];
        }
    }

    Tile tile{.box = box, .color = first, .opaque = isOpaque(common)};
    if (changesAcross || changesDown) {
        const int right = changesAcross ? box.right : box.left + 1;
        tile.pixels = std::make_unique<Surface>(sheet, PixelBox{box.left, box.top, right, box.bottom});
        tile.pixels->setOpaque(tile.opaque);
    }
    return tile;
}

} // namespace glisk
