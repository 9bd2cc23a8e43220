#include "runtime/graphics/Renderer.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/graphics/Forecast.hpp"
#include "runtime/graphics/Painter.hpp"
#include "runtime/graphics/RasterCache.hpp"

#include <optional>

namespace glisk {

namespace {

constexpr Pixel WHITE = 0xFFFFFFFF;
/// Pictures further apart than this many frames are stills, not an animation.
constexpr std::int64_t LONGEST_ANIMATION_GAP = 3;
/// A picture that stayed the same for this long after a change shows a screen that has settled.
constexpr int SETTLED_FRAMES = 12;
/// Freed memory that the allocator may keep for the next screens. Giving back all of it each time a screen
/// settles would make the next one slower by a few milliseconds, the time of fresh memory.
constexpr std::int64_t KEPT_FREE_BYTES = 1 << 20;

/// Resident memory, and of it the heap in use.
struct Footprint
{
    std::int64_t resident = Runtime::memoryInUse();
    std::int64_t heap = Runtime::heapInUse();

    /// What has become resident since `earlier` but is not held by the program.
    std::int64_t keptFreeSince(const Footprint& earlier) const
    {
        return resident - earlier.resident - (heap - earlier.heap);
    }
};

/// All that a picture depends on.
struct Inputs
{
    FrameBuffer target;
    Matrix screenToTarget;
    Matrix stagePlace;
    std::uint64_t stageRevision;
    std::uint64_t overlayRevision;

    bool operator==(const Inputs&) const = default;
};

Painter::View viewOf(const Stage& stage, const Matrix& screenToTarget, const PixelBox& clip)
{
    const Matrix matrix = Matrix::translation(stage.x(), stage.y()).then(screenToTarget);
    const Rect area{0, 0, 1.0 * stage.stageWidth(), 1.0 * stage.stageHeight()};
    return {matrix, PixelBox::nearest(matrix.apply(area)).intersection(clip)};
}

/// What the cache may keep of earlier frames. For a small target they are quick to make again.
std::size_t spareBytes(const Surface& target)
{
    constexpr std::size_t MIB = 1 << 20;
    return target.bytes() <= 4 * MIB ? MIB : target.bytes() / 2;
}

void fillAround(Surface& surface, const PixelBox& inside, Pixel color)
{
    surface.fill({0, 0, surface.width(), inside.top}, color);
    surface.fill({0, inside.top, inside.left, inside.bottom}, color);
    surface.fill({inside.right, inside.top, surface.width(), inside.bottom}, color);
    surface.fill({0, inside.bottom, surface.width(), surface.height()}, color);
}

} // namespace

struct Renderer::State
{
    Weak<const Stage> stage;
    Inputs inputs{};
    std::int64_t frame = 0;
    bool sharp = true;
    /// Pictures in a row that were the same as the last one drawn.
    int unchanged = 0;
    /// When the first picture settled, or just after freed memory was last given back.
    std::optional<Footprint> released;
};

Renderer::Renderer() : m_state(std::make_unique<State>()) {}

Renderer::~Renderer() = default;

bool Renderer::render(const FrameBuffer& target, const Matrix& screenToTarget)
{
    const Stage& stage = runtime().stage();
    const Stage& overlay = runtime().overlay();
    const Inputs inputs{target, screenToTarget, stage.matrix(), stage.revision(), overlay.revision()};
    const bool continues = m_state->stage.lock().get() == &stage;
    const std::int64_t gap = runtime().frame() - std::exchange(m_state->frame, runtime().frame());
    // While a window is being resized, no scale lasts long enough to prepare for.
    if (target == m_state->inputs.target && screenToTarget == m_state->inputs.screenToTarget)
        runtime().state<Forecast>().prepare(screenToTarget, target.width * std::int64_t{target.height});
    if (continues && m_state->sharp && inputs == m_state->inputs) {
        if (++m_state->unchanged == SETTLED_FRAMES)
            releaseFreedMemory();
        return false;
    }
    m_state->unchanged = 0;

    Surface surface(target);
    auto& cache = runtime().state<RasterCache>();
    const bool animating = continues && gap <= LONGEST_ANIMATION_GAP && inputs != m_state->inputs;
    cache.setScreenScale(std::hypot(screenToTarget.a, screenToTarget.b));
    const Painter::Options options{&cache, cache.screenScale(), animating};
    const Painter::View stageView = viewOf(stage, screenToTarget, surface.box());
    fillAround(surface, stageView.clip, OPAQUE_BLACK);

    Painter painter(surface, options);
    painter.addColor(stageView.clip, WHITE);
    painter.addContent(stage, stageView);
    painter.paint();
    painter.addContent(overlay, viewOf(overlay, screenToTarget, surface.box()));
    painter.paint();
    cache.endFrame(spareBytes(surface));

    m_state->stage = ref(&runtime().stage());
    m_state->inputs = inputs;
    m_state->sharp = painter.isSharp();
    return true;
}

// Once a screen has settled, in a frame that draws nothing. What the last screen freed goes back only past
// the allowance, counted from the first settled picture on, since a screen reuses much of it.
void Renderer::releaseFreedMemory()
{
    if (!m_state->released) {
        m_state->released = Footprint{};
        return;
    }
    if (Footprint{}.keptFreeSince(*m_state->released) <= KEPT_FREE_BYTES)
        return;
    Runtime::releaseFreedMemory();
    m_state->released = Footprint{};
}

void Renderer::invalidate()
{
    m_state->stage.reset();
}

} // namespace glisk
