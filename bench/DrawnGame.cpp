/*
 * Runs the whole game for the benchmarks, draws each frame into a pixel buffer of its own, and
 * keeps the time that the frame took. The other methods move the game on through playFrame():
 * wait() repeats it at the pace of play, waitFor() and click() look for controls between frames,
 * and playRun() repeats it with no pause. The times gather in m_times until a caller takes them.
 */
#include "DrawnGame.hpp"

#include "Timing.hpp"
#include "game/Gmgr.hpp"
#include "host/Viewport.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/input/Input.hpp"
#include "runtime/io/Storage.hpp"
#include "runtime/outside/OutsideServices.hpp"

#include <thread>

namespace glisk {
namespace {

// In frames: at 25 a second, 500 frames are 20 seconds.
constexpr int PATIENCE = 500;
constexpr int GLANCE = 12;

} // namespace

DrawnGame::DrawnGame(ScreenSize size, DeviceKind device)
    : m_size(size), m_harness({.device = device, .size = size, .player = "Ada", .dataDir = m_dataDir.path()}),
      m_pixels(static_cast<std::size_t>(size.width) * size.height)
{
    runtime().state<Storage>().alwaysWriteInBackground();
    // As in the game's window, where nobody asks for them.
    runtime().outside().stopKeepingCalls();
}

void DrawnGame::playFrame(RunPlayer::Style style, const std::function<void()>& input)
{
    m_times.push_back(millisecondsOf([&] {
        if (input)
            input();
        RunPlayer(m_harness, style).step();
        m_renderer.render({m_pixels.data(), m_size.width, m_size.height, m_size.width * 4},
                          Viewport{m_size}.screenToWindow());
    }));
}

void DrawnGame::playRun(RunPlayer::Style style)
{
    const auto run = Gmgr::getInstance();
    if (!run)
        throw Error("no run is on the screen");
    while (!run->isOver())
        playFrame(style);
}

void DrawnGame::wait(int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        // Set before the frame is played, so only the rest of its time is slept; a frame that
        // overruns is followed at once by the next.
        const auto due = std::chrono::steady_clock::now() + std::chrono::milliseconds(Runtime::FRAME_MILLIS);
        playFrame(RunPlayer::Style::Idle);
        if (!m_hurried)
            std::this_thread::sleep_until(due);
    }
}

Ref<DisplayObject> DrawnGame::waitFor(std::initializer_list<std::string_view> names)
{
    // The look comes before the wait, so a control already within reach costs no frame. Of
    // several, the first one listed wins.
    for (int frame = 0; frame < PATIENCE; ++frame, wait(1)) {
        for (const std::string_view name : names) {
            auto control = Harness::find(name);
            if (control && Harness::isShown(*control) && Harness::isReachable(*control))
                return control;
        }
    }
    throw Error("{} did not show", *names.begin());
}

void DrawnGame::click(std::string_view name)
{
    waitFor({name});
    wait(GLANCE);
    // Found anew, since it may have moved or been replaced during the glance.
    const Point place = Harness::screenBounds(*waitFor({name})).center();
    playFrame(RunPlayer::Style::Idle, [&] { runtime().input().click(place); });
}

} // namespace glisk
