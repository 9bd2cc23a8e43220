#pragma once

#include "drive/Harness.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Random.hpp"

#include <map>

namespace glisk {

/// Gives the application random pointer, key and lifecycle input, the same for the same `Options::seed`.
/// Most clicks go to real controls, so that it gets everywhere, and the network fails now and then. When the
/// application ends it is started again on the same data folder, perhaps on another day, by another player,
/// in another language or size.
class RandomPlayer
{
public:
    struct Tally
    {
        int events = 0;
        std::int64_t frames = 0;
        int starts = 0;
        /// Those that were won or lost, and not left.
        int runsEnded = 0;
        int waysOut = 0;
        /// How often each control was clicked, by its owner's class and its name.
        std::map<std::string, int> clicks;
    };

    explicit RandomPlayer(Options options);
    ~RandomPlayer();

    /// Now and then it proves the way out. Throws Error, leaving the screen as it is, when there is none or
    /// when the application logs an error or fails.
    void play(int events);
    /// Gets to a main menu that works by clicking controls that show, or throws Error.
    void proveWayOut();

    const Tally& tally() const { return m_tally; }

private:
    class Screen;

    int below(int limit);
    bool oneIn(int times) { return below(times) == 0; }
    const auto& anyOf(const auto& choices) { return choices[below(static_cast<int>(std::size(choices)))]; }
    Point anywhere();

    void start();
    void step(int frames);
    void check();

    void sendEvent();
    void click(const DisplayObject& control);
    void clickControl();
    void clickAnywhere();
    void point();
    void pressOrRelease();
    void ride();
    void pressKey();
    void type();
    void leaveOrReturn();
    void changeNetwork();
    void end();

    bool reachMenu();
    /// What the last try to reach the menu clicked, most clicked first.
    std::string clicksOut() const;

    Options m_options;
    Random m_random;
    LogCapture m_log;
    Tally m_tally;
    std::int64_t m_epochMillis = VirtualClock::DEFAULT_EPOCH;
    Weak<DisplayObject> m_endedRun;
    std::map<std::string, int> m_clicksOut;
    std::unique_ptr<Harness> m_app;
    std::unique_ptr<Screen> m_screen;
};

} // namespace glisk
