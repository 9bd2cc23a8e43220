/*
 * Runs the application at the stage's frame rate and passes SDL's events to its input between
 * frames. Each round waits for events until the next frame is due, steps the runtime, lets the
 * window follow the application and presents the picture. Both the frame loop and the event loop
 * stop as soon as the runtime has an exit status, which run returns.
 */
#include "desktop/MainLoop.hpp"

#include "desktop/AudioDevice.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/audio/Mixer.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/events/InputEvents.hpp"
#include "runtime/input/Input.hpp"

#include <algorithm>

namespace glisk {
namespace {

using Steady = std::chrono::steady_clock;

/// 0 for a key that the application has no code for.
int keyCodeOf(SDL_Keycode key)
{
    // The keyboard's Home key is left out: that code is a phone's Home button, which ends the application.
    constexpr std::pair<SDL_Keycode, int> NAMED[] = {
        {SDLK_ESCAPE, KeyboardEvent::BACK},    {SDLK_AC_BACK, KeyboardEvent::BACK},
        {SDLK_AC_HOME, KeyboardEvent::HOME},   {SDLK_BACKSPACE, KeyboardEvent::BACKSPACE},
        {SDLK_TAB, KeyboardEvent::TAB},        {SDLK_RETURN, KeyboardEvent::ENTER},
        {SDLK_KP_ENTER, KeyboardEvent::ENTER}, {SDLK_SPACE, KeyboardEvent::SPACE},
        {SDLK_END, KeyboardEvent::END},        {SDLK_LEFT, KeyboardEvent::LEFT},
        {SDLK_UP, KeyboardEvent::UP},          {SDLK_RIGHT, KeyboardEvent::RIGHT},
        {SDLK_DOWN, KeyboardEvent::DOWN},      {SDLK_DELETE, KeyboardEvent::DELETE}};
    for (const auto& [known, code] : NAMED) {
        if (known == key)
            return code;
    }
    // SDL's letter codes are lower-case ASCII, so SDLK_c gives 'A' + 2, which is 'C'.
    if (key >= SDLK_a && key <= SDLK_z)
        return 'A' + (key - SDLK_a);
    return key >= SDLK_0 && key <= SDLK_9 ? key : 0;
}

void handleKey(const SDL_KeyboardEvent& event)
{
    const SDL_Keycode key = event.keysym.sym;
    const bool down = event.state == SDL_PRESSED;
    // Repeats are left out, or holding F11 down would flip the window back and forth.
    if (key == SDLK_F11 && down && !event.repeat)
        runtime().stage().setFullScreen(!runtime().stage().isFullScreen());

    const int code = keyCodeOf(key);
    // SDL key codes below Delete are plain characters, while the arrow and function keys have far
    // larger codes and give 0. Shift plays no part: the A key gives 'a' either way.
    const int character = key < SDLK_DELETE ? key : 0;
    if (code != 0)
        down ? runtime().input().keyDown(code, character) : runtime().input().keyUp(code, character);
}

} // namespace

int MainLoop::run()
{
    // The first picture comes before the slower parts of the set-up.
    runtime().step();
    m_window.present(m_renderer);
    m_window.setIcon();
    // Being local, the device is closed when run returns, while the mixer's runtime still exists.
    const AudioDevice audio(runtime().state<Mixer>());

    Time due = Steady::now();
    while (!runtime().exitStatus()) {
        // A late frame is never skipped, nor made up for by hurrying the next ones.
        const std::chrono::duration<double> period(1 / runtime().stage().frameRate());
        // At 50 frames a second a frame due at 1000 ms is followed by one due at 1020 ms, whatever
        // the wait was rounded to. If the work lasts until 1035 ms, the next is due at 1035 ms, at
        // once.
        due = std::max(due + std::chrono::duration_cast<Steady::duration>(period), Steady::now());
        handleEventsUntil(due);
        runtime().step();
        m_window.followApplication();
        m_window.present(m_renderer);
    }
    return *runtime().exitStatus();
}

void MainLoop::handleEventsUntil(Time deadline)
{
    SDL_Event event;
    while (!runtime().exitStatus()) {
        // Rounded up because SDL waits in whole milliseconds: with 0.3 ms left it waits 1 ms
        // instead of polling over and over.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Steady::now()).count();
        // Past the deadline the events already queued are still handled, without waiting, until
        // none is left. A wait that ends early without an event goes round again.
        if (left > 0 ? SDL_WaitEventTimeout(&event, static_cast<int>(left)) : SDL_PollEvent(&event))
            handle(event);
        else if (left <= 0)
            return;
    }
}

void MainLoop::handle(const SDL_Event& event)
{
    Input& input = runtime().input();
    switch (event.type) {
    case SDL_QUIT:
        runtime().exit();
        break;
    case SDL_WINDOWEVENT:
        handleWindow(event.window);
        break;
    case SDL_MOUSEMOTION:
        input.movePointer(m_window.toScreen(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            // The pointer moves first, so that the press or release happens where the button event
            // says.
            input.movePointer(m_window.toScreen(event.button.x, event.button.y));
            event.button.state == SDL_PRESSED ? input.pressPointer() : input.releasePointer();
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        handleKey(event.key);
        break;
    case SDL_TEXTINPUT:
        input.type(event.text.text);
        break;
    default:
        break;
    }
}

void MainLoop::handleWindow(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        runtime().setActive(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        break;
    case SDL_WINDOWEVENT_LEAVE:
        runtime().input().leave();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // The window needs a new picture here even if the application itself has not changed.
        m_renderer.invalidate();
        break;
    default:
        break;
    }
}

} // namespace glisk
