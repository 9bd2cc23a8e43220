#pragma once

#include "desktop/Window.hpp"
#include "runtime/graphics/Renderer.hpp"

#include <chrono>

namespace glisk {

/// Runs the application in a window: one frame each tick, asleep in between.
class MainLoop
{
public:
    explicit MainLoop(Window& window) : m_window(window) {}

    /// Returns the application's exit status.
    int run();

private:
    using Time = std::chrono::steady_clock::time_point;

    void handleEventsUntil(Time deadline);
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);

    Window& m_window;
    Renderer m_renderer;
};

} // namespace glisk
