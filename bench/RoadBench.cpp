#include "DrawnGame.hpp"
#include "Timing.hpp"
#include "services/veska/VeskaLoader.hpp"

namespace glisk {
namespace {

constexpr ScreenSize SIZE{1280, 800};

/// Plays a stretch of the road. Its counter is its slowest frame, in milliseconds.
void stretch(benchmark::State& state, DrawnGame& game, std::string_view name, const auto& play)
{
    play();
    const auto times = game.takeTimes();
    state.counters[fmt::format("{:02}_{}", state.counters.size() + 1, name)] = quantile(times, 1);
}

/// Clicks whatever leads on, until the main menu is back.
void returnToMenu(DrawnGame& game)
{
    while (true) {
        const std::string name =
            game.waitFor({"btnConnect", "exit_btn", "rateLater", "adClose", "btnPlay"})->name();
        if (name == "btnPlay")
            return;
        game.click(name);
    }
}

void showModalPicture(benchmark::State& state, DrawnGame& game)
{
    stretch(state, game, "modal", [&] {
        game.playFrame(RunPlayer::Style::Idle, [] { VeskaLoader::getInstance().setModalPopUp(true); });
    });
}

/// Every screen of the phone edition, each seen for the first time.
void phoneRoad(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state) {
        DrawnGame game(SIZE);
        const auto open = [&](std::string_view screen, std::string_view control, int frames = 25) {
            stretch(state, game, screen, [&] {
                game.click(control);
                game.wait(frames);
            });
        };
        stretch(state, game, "intro", [&] { game.waitFor({"btnPlay"}); });
        open("help", "btnHelp", 150);
        open("menu", "buttonBackMenu");
        open("credits", "btnCredits");
        open("menu", "buttonBackMenu");
        open("run_start", "btnPlay");
        stretch(state, game, "run", [&] { game.playRun(RunPlayer::Style::Crash); });
        stretch(state, game, "prompt", [&] { game.waitFor({"btnConnect"}); });
        open("board", "btnConnect", 50);
        open("medals", "exit_btn");
        open("advertisement", "exit_btn");
        open("menu", "adClose");
        showModalPicture(state, game);
    }
}

/// The browser edition's stage is smaller than its window, and is drawn enlarged.
void browserRoad(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state) {
        DrawnGame game(SIZE, DeviceKind::Browser);
        stretch(state, game, "intro", [&] { game.waitFor({"btnPlay"}); });
        stretch(state, game, "daily_spin", [&] {
            game.click("btnPlay");
            game.wait(50);
        });
        stretch(state, game, "run_start", [&] {
            game.click("btnClose");
            game.wait(25);
        });
        stretch(state, game, "run", [&] { game.playRun(RunPlayer::Style::Crash); });
        showModalPicture(state, game);
    }
}

/// Resident memory at the main menu, once it is still, after that many runs with all that follows them;
/// and of it the heap in use, which tells memory kept by the game from memory that the allocator keeps.
void twentyRuns(benchmark::State& state)
{
    constexpr int SETTLING_FRAMES = 50;
    for ([[maybe_unused]] auto _ : state) {
        DrawnGame game(SIZE);
        game.hurry();
        for (int run = 1; run <= 20; ++run) {
            game.click("btnPlay");
            game.playRun(RunPlayer::Style::Crash);
            returnToMenu(game);
            game.wait(SETTLING_FRAMES);
            game.takeTimes();
            if (run <= 2 || run % 5 == 0) {
                state.counters[fmt::format("MiB_after_{:02}", run)] = mebibytesInUse();
                state.counters[fmt::format("heap_after_{:02}", run)] = heapMebibytesInUse();
            }
        }
    }
}

BENCHMARK(phoneRoad)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(browserRoad)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(twentyRuns)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace glisk
