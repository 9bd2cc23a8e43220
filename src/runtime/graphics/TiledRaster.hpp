#pragma once

#include "runtime/graphics/Surface.hpp"

#include <unordered_map>
#include <vector>

namespace glisk {

/// A drawing's pixels at one scale and angle. Tiles are made when first seen, and land on whole pixels.
class TiledRaster
{
public:
    TiledRaster(const Rect& bounds, const Matrix& matrix);

    /// Whether it serves that matrix, wherever that puts the drawing.
    bool fits(const Matrix& matrix) const { return sameShape(matrix, m_shape); }

    /// Makes the tiles that show within the clip, and marks them as used in that frame.
    void prepare(const Drawing& drawing, const Matrix& matrix, const PixelBox& clip, std::int64_t frame);
    /// These two need prepare() first.
    bool covers(const Matrix& matrix, const PixelBox& area) const;
    void paint(Surface& target, const Matrix& matrix, const PixelBox& clip, double alpha) const;

    std::size_t bytes() const { return m_bytes; }
    /// Calls `visit(frame of last use, bytes)` for each tile.
    void forEachTile(const auto& visit) const
    {
        for (const auto& [key, tile] : m_tiles)
            visit(tile.lastUse, tile.bytes());
    }
    void dropUnusedSince(std::int64_t frame);

private:
    struct Tile
    {
        /// The part that is not transparent.
        PixelBox box;
        /// Null for a tile of one colour, and one pixel wide when each row has one colour.
        std::unique_ptr<Surface> pixels;
        Pixel color = 0;
        bool opaque = false;
        std::int64_t lastUse = 0;

        std::size_t bytes() const { return sizeof(Tile) + (pixels ? pixels->bytes() : 0); }
    };

    /// Where the raster lies on the target.
    PixelBox placed(const Matrix& matrix) const;
    /// The columns and rows of the tiles under a part of the target.
    PixelBox tilesUnder(const Matrix& matrix, const PixelBox& area) const;
    PixelBox boxOf(const PixelBox& tiles) const;
    void rasterise(const Drawing& drawing, const PixelBox& tiles, std::int64_t frame);
    static Tile cut(const Surface& sheet, const PixelBox& part);

    Matrix m_shape;
    Matrix m_toRaster;
    /// From the drawing's origin on the target to the raster's corner.
    Point m_corner;
    PixelBox m_box;
    std::unordered_map<std::int64_t, Tile> m_tiles;
    std::size_t m_bytes = 0;
};

} // namespace glisk
