/*
 * Measures the renderer without the game. Scene owns a runtime on a virtual clock, puts the
 * animated symbol on its stage, and for each frame steps the runtime first and then times the
 * drawing alone. One benchmark reports those times frame by frame; the other times the making of a
 * blurred, darkened picture of the stage.
 */
#include "Timing.hpp"
#include "embedded/EmbeddedAssets.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/graphics/BitmapData.hpp"
#include "runtime/graphics/Renderer.hpp"
#include "runtime/library/ClassScope.hpp"
#include "runtime/time/VirtualClock.hpp"

namespace glisk {
namespace {

/// The shipped art, moved by a timeline as a run moves it: two seconds on the slope, then a jump.
constexpr std::string_view RUN = R"(<library>
  <symbol class="bench.Run" frames="100">
    <shape src="art/run/sky.svg"/>
    <shape src="art/run/horizon.svg"/>
    <group>
      <key frame="1" x="0"/><key frame="100" x="-792"/>
      <key frame="50" y="0" ease="out"/><key frame="75" y="1600" ease="in"/><key frame="100" y="0"/>
      <use template="runTiles"><clip class="run.Clouds"/></use>
      <use template="runTiles"><shape src="art/run/peaks.svg"/></use>
      <use template="runTiles"><shape src="art/run/valley.svg"/></use>
    </group>
    <group x="60">
      <key frame="50" y="300" ease="out"/><key frame="75" y="3500" ease="in"/><key frame="100" y="300"/>
      <shape src="art/run/slope.svg"/>
      <clip class="run.Track" x="140" y="67.5"/>
      <clip frames="20">
        <group>
          <key frame="1" x="631" y="340"/><key frame="20" x="-400" y="-255"/>
          <shape src="art/run/pine-medium-blur.svg" x="64" y="38"/>
          <shape src="art/run/pine-near-blur.svg" x="-30" y="300"/>
        </group>
      </clip>
    </group>
    <clip x="200" y="322" rotation="30" frames="40" to="50">
      <use template="rider-mcStart"/>
      <clip class="rider.Spray" x="-34" y="41"/>
    </clip>
    <clip x="200" y="322" frames="20" from="51"><use template="rider-backflip"/></clip>
    <repeat var="i" from="0" to="11">
      <group x="{330 + 36*i}" y="{120 + 25*i}" from="51">
        <shape src="art/tricks/dot-waiting.svg"/>
        <text style="dot-waiting" x="-22" y="-16.5" width="44" height="33">{i + 1}</text>
      </group>
    </repeat>
    <clip class="tricks.Halo" x="330" y="120" from="51"/>
    <text style="outlined" size="32" x="300" y="8" width="200" height="48">128 500</text>
  </symbol>
</library>)";

// The length of the symbol's timeline, its frames="100". The benchmark's 5 * 100 iterations thus
// cover five passes of it.
constexpr int RUN_FRAMES = 100;

class Scene
{
public:
    // The library must be loaded before the symbol in it can be created by name.
    Scene(int width, int height)
        : m_runtime({.screenWidth = width, .screenHeight = height, .assets = embeddedAssets()}, m_clock),
          m_pixels(static_cast<std::size_t>(width) * height), m_target{m_pixels.data(), width, height,
                                                                       width * 4}
    {
        m_runtime.classes().loadLibrary(RUN, "bench.symbols");
        const auto run = m_runtime.classes().create<Sprite>("bench.Run");
        // The symbol is laid out for 800 x 500: it is scaled to fill the height and centred across
        // the width. At 1280 x 800 the scale is 1.6 and x is 0; at 3840 x 2160 the scale is 4.32,
        // the picture is 3456 wide, and x is 192.
        run->setScale(height / 500.0);
        run->setX((width - 800 * run->scaleX()) / 2);
        m_runtime.stage().addChild(run);
    }

    /// Runs a frame, and gives the milliseconds taken to draw it.
    double drawNextFrame()
    {
        // The runtime's time comes from this clock, so each step sees exactly one frame go by,
        // however long the drawing takes.
        m_clock.advance(Runtime::FRAME_MILLIS);
        m_runtime.step();
        return millisecondsOf([&] { m_renderer.render(m_target); });
    }

    const std::vector<std::uint32_t>& pixels() const { return m_pixels; }

private:
    // The order of these fields matters: the runtime is constructed with the clock, and the target
    // with the address of the pixels, so each must come after what it uses.
    VirtualClock m_clock;
    Runtime m_runtime;
    std::vector<std::uint32_t> m_pixels;
    FrameBuffer m_target;
    Renderer m_renderer;
};

/// "copies" is the mean cost of a frame in copies of the frame; the budget at 1280 x 800 is 25. It counts the
/// rasterising of all that comes into view after the first frame.
void runFrame(benchmark::State& state)
{
    Scene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    // Drawn outside the loop, so that the first frame's cost stays out of the mean and of
    // worst_ms.
    state.counters["first_ms"] = scene.drawNextFrame();
    double total = 0;
    double worst = 0;
    for ([[maybe_unused]] auto _ : state) {
        const double taken = scene.drawNextFrame();
        // The library wants seconds here, and with manual time it counts only this, not the step
        // before the drawing.
        state.SetIterationTime(taken / 1000);
        total += taken;
        worst = std::max(worst, taken);
    }
    state.counters["worst_ms"] = worst;
    state.counters["resident_MiB"] = static_cast<double>(Runtime::memoryInUse()) / (1 << 20);
    const double copy = copyMilliseconds(scene.pixels());
    state.counters["copy_ms"] = copy;
    // Total to mean to copies: 500 frames that took 1000 ms in all are 2 ms each, and with a copy
    // of 0.1 ms that gives 20.
    state.counters["copies"] = total / static_cast<double>(state.iterations()) / copy;
}

void modalBackdrop(benchmark::State& state)
{
    Scene scene(1280, 800);
    // Its time is dropped. Nothing steps the runtime in the loop, so each iteration takes its
    // picture of the same frame.
    scene.drawNextFrame();
    for ([[maybe_unused]] auto _ : state) {
        // The library's own clock times the whole body, so the making of the bitmap counts as well
        // as the drawing, the blur and the darkening.
        const auto picture = make<BitmapData>(1280, 800);
        picture->draw(runtime().stage());
        picture->applyFilter(BlurFilter{7, 7});
        picture->colorTransform({.redOffset = -50, .greenOffset = -50, .blueOffset = -50});
    }
}

BENCHMARK(runFrame)
    ->Args({1280, 800})
    ->Args({3840, 2160})
    ->Iterations(5 * RUN_FRAMES)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(modalBackdrop)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace glisk
