#pragma once

#include "runtime/graphics/PackedPixels.hpp"
#include "runtime/graphics/Workers.hpp"

#include <map>

namespace glisk {

/// A drawing's pixels at one scale and angle, which land on whole pixels. Its tiles are the same whenever and
/// by whichever thread they are made.
class TiledRaster
{
public:
    TiledRaster(const Rect& bounds, const Matrix& matrix);

    /// Whether it serves that matrix, wherever that puts the drawing.
    bool fits(const Matrix& matrix) const { return sameShape(matrix, m_shape); }
    /// Where it lies on the target.
    PixelBox placed(const Matrix& matrix) const;

    /// Marks the tiles under a part of the target as used in that frame, and orders those that are missing.
    void order(const Ref<const Drawing>& drawing, const Matrix& matrix, const PixelBox& area,
               std::int64_t frame, Workers& workers, Workers::Need need);
    /// Whether every tile under a part of the target has been made.
    bool isMade(const Matrix& matrix, const PixelBox& area) const;
    /// These two need order() first, and wait for the tiles.
    bool isOpaqueIn(const Matrix& matrix, const PixelBox& area) const;
    void paint(Surface& target, const Matrix& matrix, const PixelBox& clip, double alpha) const;

    bool isEmpty() const { return m_tiles.empty(); }
    /// Calls `visit(frame of last use, bytes)` for each tile.
    void forEachTile(const auto& visit) const
    {
        for (const auto& [place, tile] : m_tiles)
            visit(tile.lastUse, tile.pixels->bytes());
    }
    void dropUnusedSince(std::int64_t frame);

private:
    struct Tile
    {
        Ref<Pending<PackedPixels>> pixels;
        std::int64_t lastUse = 0;
    };

    /// Calls `visit(box within the raster)` for each tile under a part of the target.
    void forTilesUnder(const Matrix& matrix, const PixelBox& area, const auto& visit) const;
    const PackedPixels& pixelsAt(const PixelBox& box) const;

    Matrix m_shape;
    Matrix m_toRaster;
    /// From the drawing's origin on the target to the raster's corner.
    Point m_corner;
    PixelBox m_box;
    int m_tileWidth;
    int m_tileHeight;
    /// By their top and left.
    std::map<std::pair<int, int>, Tile> m_tiles;
};

} // namespace glisk
