#pragma once

#include "drive/Harness.hpp"
#include "local/StandIn.hpp"
#include "runtime/core/Log.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

namespace glisk {

class VeskaLoader;

/// Plays the real application as a person would. Objects go by their name or class, as in the driver's
/// `tree`, or by a path of such names joined with "/". A step that cannot be taken throws, which ends the
/// test; the test also fails when an error is logged that it did not ask for with takeErrors().
class AppTest : public testing::Test
{
protected:
    AppTest();
    void TearDown() override;

    /// Starts the application from `options`, after ending any that runs; the data folder stays.
    void start(const std::function<void()>& beforeLaunch = {});
    /// The same, and waits for the main menu.
    void startToMenu(const std::function<void()>& beforeLaunch = {});
    void stop();

    void step(int frames = 1) { app->step(frames); }
    /// The object when it shows, else null.
    static Ref<DisplayObject> shown(std::string_view path);
    /// Both run frames until it shows, or no longer does.
    Ref<DisplayObject> waitFor(std::string_view path, int mostFrames = PATIENCE);
    void waitUntilGone(std::string_view path, int mostFrames = PATIENCE);

    static bool isReachable(const DisplayObject& object) { return Harness::isReachable(object); }
    /// Waits until the object can be reached by the pointer, clicks it and runs one frame.
    void click(std::string_view path, int mostFrames = PATIENCE);
    /// All the text that shows inside the object, joined by line ends.
    std::string textOf(std::string_view path);

    /// Runs that many frames, and answers whether the ground of the run has moved.
    bool isRunMoving(int frames = 5);

    static VeskaLoader& veska();
    /// Tells a stand-in, such as "server", "page" or "facebook", how to treat a call.
    static void tell(const std::string& service, const std::string& call, Conduct conduct);
    /// The outside calls since the last time, each as "service.call args".
    static std::vector<std::string> takeCalls();
    std::string takeErrors();

    static constexpr int PATIENCE = 250;
    /// Frames enough for the loading screen and the intro, or for a transfer to reach its time limit.
    static constexpr int LONG_WAIT = 1000;

    LogCapture log;
    TempDir dataDir;
    Options options;
    std::int64_t epochMillis = VirtualClock::DEFAULT_EPOCH;
    std::unique_ptr<Harness> app;
};

} // namespace glisk
