#include "Timing.hpp"
#include "drive/RunPlayer.hpp"
#include "game/Gmgr.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/graphics/Renderer.hpp"
#include "runtime/input/Input.hpp"
#include "runtime/io/Storage.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/achievements/MetasMgr.hpp"
#include "support/TempDir.hpp"

namespace glisk {
namespace {

constexpr ScreenSize SIZE{1280, 800};
constexpr int PERFECT_SCORE = 2'125'528;
constexpr double SLOW_FRAME_MILLIS = 20;

/// The real application, drawn after every frame as its window would be.
class DrawnGame
{
public:
    DrawnGame() : m_harness({.size = SIZE, .dataDir = m_dataDir.path()})
    {
        runtime().state<Storage>().alwaysWriteInBackground();
    }

    void playFrame()
    {
        RunPlayer(m_harness).step();
        m_renderer.render({m_pixels.data(), SIZE.width, SIZE.height, SIZE.width * 4});
    }

    /// Goes through the intro, and gives the place of the menu's play button.
    Point reachMenu()
    {
        for (int frame = 0; frame < 250; ++frame)
            playFrame();
        const auto button = Harness::find("btnPlay");
        if (!button)
            throw Error("the main menu did not show");
        return Harness::screenBounds(*button).center();
    }

    const std::vector<std::uint32_t>& pixels() const { return m_pixels; }

private:
    TempDir m_dataDir;
    Harness m_harness;
    Renderer m_renderer;
    std::vector<std::uint32_t> m_pixels = std::vector<std::uint32_t>(std::size_t{SIZE.width} * SIZE.height);
};

/// Grows at each landing, when the statistics are saved.
int savedScores()
{
    return VeskaLoader::getInstance().metasMgr->getStat(MetasMgr::SCORES)->getSumValue();
}

/// Every frame of a perfect run, update and drawing together. The budget is a median of 25 "copies" of the
/// frame, and no frame over 20 ms. "open_ms" is the click on Play with the run's first picture.
void perfectRun(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state) {
        DrawnGame game;
        const Point play = game.reachMenu();
        state.counters["open_ms"] = millisecondsOf([&] {
            runtime().input().click(play);
            game.playFrame();
        });

        const auto run = Gmgr::getInstance();
        std::vector<double> times;
        std::vector<double> landings;
        while (run && !run->isOver()) {
            const int scoresBefore = savedScores();
            times.push_back(millisecondsOf([&] { game.playFrame(); }));
            if (savedScores() != scoresBefore)
                landings.push_back(times.back());
        }
        if (!run || run->score() != PERFECT_SCORE)
            return state.SkipWithError("the run was not perfect");

        const double copy = copyMilliseconds(game.pixels());
        state.counters["frames"] = static_cast<double>(times.size());
        state.counters["copy_ms"] = copy;
        state.counters["median_ms"] = quantile(times, 0.5);
        state.counters["copies"] = quantile(times, 0.5) / copy;
        state.counters["p99_ms"] = quantile(times, 0.99);
        state.counters["worst_ms"] = quantile(times, 1);
        state.counters["worst_frame"] = static_cast<double>(std::ranges::max_element(times) - times.begin());
        state.counters["over_20_ms"] = static_cast<double>(
            std::ranges::count_if(times, [](double time) { return time > SLOW_FRAME_MILLIS; }));
        state.counters["landing_median_ms"] = quantile(landings, 0.5);
        state.counters["landing_worst_ms"] = quantile(landings, 1);
        state.counters["resident_MiB"] = static_cast<double>(Runtime::memoryInUse()) / (1 << 20);
    }
}

BENCHMARK(perfectRun)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace glisk
