#pragma once

#include "drive/RunPlayer.hpp"
#include "runtime/graphics/Renderer.hpp"
#include "support/TempDir.hpp"

namespace glisk {

/// The real application, drawn after every frame as its window would be. It times each frame from the
/// pointer's input to the finished picture.
class DrawnGame
{
public:
    explicit DrawnGame(ScreenSize size, DeviceKind device = DeviceKind::Android);

    /// Plays one frame at once, after `input`.
    void playFrame(RunPlayer::Style style = RunPlayer::Style::Perfect,
                   const std::function<void()>& input = {});
    /// Plays the run that is on the screen, with no rest between its frames.
    void playRun(RunPlayer::Style style);

    // These go at 25 frames a second, so that work in the background gets the time it has in play and no
    // more. They throw Error when the game does not get there.

    /// Lets them go as fast as they can, for a benchmark that times nothing.
    void hurry() { m_hurried = true; }
    void wait(int frames);
    /// Waits until the pointer can reach one of these, and gives it.
    Ref<DisplayObject> waitFor(std::initializer_list<std::string_view> names);
    /// Waits for the control, looks at it for half a second, and plays the frame of a click on it.
    void click(std::string_view name);

    /// The milliseconds of the frames since the last call.
    std::vector<double> takeTimes() { return std::exchange(m_times, {}); }
    double lastTime() const { return m_times.back(); }
    const std::vector<std::uint32_t>& pixels() const { return m_pixels; }

private:
    ScreenSize m_size;
    TempDir m_dataDir;
    Harness m_harness;
    Renderer m_renderer;
    std::vector<std::uint32_t> m_pixels;
    std::vector<double> m_times;
    bool m_hurried = false;
};

} // namespace glisk
