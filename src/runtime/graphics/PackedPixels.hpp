#pragma once

#include "runtime/graphics/Surface.hpp"

#include <vector>

namespace glisk {

/// Pixels kept as runs of one colour. Flat art and upright gradients shrink many times over, and are drawn
/// without being unpacked.
class PackedPixels
{
public:
    explicit PackedPixels(const Surface& source);

    /// Whether no pixel is translucent.
    bool opaque() const { return m_opaque; }
    std::size_t bytes() const { return (m_words.size() + m_rowStarts.size()) * sizeof(std::uint32_t); }

    /// Draws them pixel for pixel with their corner at (x, y).
    void paint(Surface& target, int x, int y, const PixelBox& clip, double alpha) const;

private:
    PixelBox m_box;
    /// Spans: each is a head with its length and kind, then its one colour or all its pixels.
    std::vector<std::uint32_t> m_words;
    std::vector<std::uint32_t> m_rowStarts;
    bool m_opaque = true;
};

} // namespace glisk
