#pragma once

#include "host/Session.hpp"
#include "runtime/display/DisplayObject.hpp"
#include "runtime/time/VirtualClock.hpp"

namespace glisk {

/// The real application with no window, on a virtual clock. Positions are those of the runtime's screen,
/// except in descriptions and shots, which are in window pixels; the two differ only in a host page.
class Harness
{
public:
    /// `beforeLaunch` runs when the runtime and the stand-ins are there but the application is not yet.
    explicit Harness(const Options& options, const std::function<void()>& beforeLaunch = {},
                     std::int64_t epochMillis = VirtualClock::DEFAULT_EPOCH);

    /// Runs frames of exactly 40 ms, without drawing.
    void step(int frames = 1);
    /// Runs frames until the condition holds; false when it still does not after `mostFrames`.
    bool stepUntil(const std::function<bool()>& condition, int mostFrames);
    VirtualClock& clock() { return m_clock; }

    /// The topmost object with that name or class (qualified, or its last word), or null. One that shows
    /// comes before one that is hidden.
    static Ref<DisplayObject> find(std::string_view nameOrClass, DisplayObject* within = nullptr);
    /// Whether it is on the screen with nothing hidden above it in the tree.
    static bool isShown(const DisplayObject& object);
    /// Whether a press in the middle of the object would reach it.
    static bool isReachable(const DisplayObject& object);
    static Rect screenBounds(const DisplayObject& object);

    /// The object and its descendants, as the `tree` command answers.
    static Value describe(const DisplayObject& object);
    static Value describeScreen();

    /// Both write a PNG, and throw Error when they cannot.
    static void shot(const std::string& file);
    static void sheet(std::string_view className, const std::string& file);

private:
    VirtualClock m_clock;
    Session m_session;
};

} // namespace glisk
