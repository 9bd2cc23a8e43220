/*
 * Plays one run from the click on Play to its end, frame by frame with no pause, and reports how
 * the frame times are spread. Each frame is measured twice: by the clock, drawing included, and by
 * the processor time of this thread, which shows whether a slow frame was busy or only kept
 * waiting. Frames that save a score are also listed apart as landings.
 */
#include "DrawnGame.hpp"
#include "Timing.hpp"
#include "game/Gmgr.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/achievements/MetasMgr.hpp"

namespace glisk {
namespace {

constexpr int PERFECT_SCORE = 2'125'528;

/// Grows at each landing, when the statistics are saved.
int savedScores()
{
    return VeskaLoader::getInstance().metasMgr->getStat(MetasMgr::SCORES)->getSumValue();
}

/// Every frame of a perfect run, from the click on Play. "copies" is the median in copies of the frame.
void perfectRun(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state) {
        DrawnGame game({static_cast<int>(state.range(0)), static_cast<int>(state.range(1))});
        game.click("btnPlay");
        // The last frame that click() plays is the click itself, so it opens the list as first_ms
        // and as frame 0.
        std::vector<double> times{game.lastTime()};
        std::vector<double> landings;
        double worstBusy = 0;
        const auto run = Gmgr::getInstance();
        while (run && !run->isOver()) {
            const int scoresBefore = savedScores();
            const double busyBefore = threadMilliseconds();
            game.playFrame();
            worstBusy = std::max(worstBusy, threadMilliseconds() - busyBefore);
            times.push_back(game.lastTime());
            // A changed sum marks this frame as a landing. Its time then stands in both lists.
            if (savedScores() != scoresBefore)
                landings.push_back(times.back());
        }
        // Another score means that other work was measured, so the benchmark fails before it sets
        // a counter.
        if (!run || run->score() != PERFECT_SCORE)
            return state.SkipWithError("the run was not perfect");

        const double copy = copyMilliseconds(game.pixels());
        state.counters["frames"] = static_cast<double>(times.size());
        state.counters["copy_ms"] = copy;
        state.counters["median_ms"] = quantile(times, 0.5);
        state.counters["copies"] = quantile(times, 0.5) / copy;
        // Of 500 times this takes index 494 of the sorted list (0.99 * 499, rounded down), which
        // leaves five after it.
        state.counters["p99_ms"] = quantile(times, 0.99);
        state.counters["worst_ms"] = quantile(times, 1);
        state.counters["worst_cpu_ms"] = worstBusy;
        state.counters["worst_frame"] = static_cast<double>(std::ranges::max_element(times) - times.begin());
        state.counters["first_ms"] = times.front();
        for (const int limit : {20, 40})
            state.counters[fmt::format("over_{}_ms", limit)] =
                static_cast<double>(std::ranges::count_if(times, [&](double time) { return time > limit; }));
        state.counters["landing_worst_ms"] = quantile(landings, 1);
        state.counters["resident_MiB"] = mebibytesInUse();
    }
}

BENCHMARK(perfectRun)->Args({1280, 800})->Args({3840, 2160})->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace glisk
