#pragma once

#include "runtime/core/Geometry.hpp"

#include <cstdint>
#include <memory>

namespace glisk {

/// Opaque pixels that someone else owns, 0xRRGGBB each; the top byte means nothing.
struct FrameBuffer
{
    std::uint32_t* pixels;
    int width;
    int height;
    int strideBytes;

    bool operator==(const FrameBuffer&) const = default;
};

/// Draws the running application's stage, and the overlay above it, for a window or a screenshot.
class Renderer
{
public:
    Renderer();
    ~Renderer();

    /// Draws the screen through `screenToTarget`, black around it. When nothing has changed since the
    /// last call with the same target and matrix it draws nothing and returns false.
    /// What changed its scale since the last frame may be slightly soft; the next call sharpens it.
    bool render(const FrameBuffer& target, const Matrix& screenToTarget = {});

    /// Makes the next render() draw, for a target whose pixels were lost.
    void invalidate();

private:
    void releaseFreedMemory();

    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace glisk
