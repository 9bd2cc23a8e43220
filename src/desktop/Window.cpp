/*
 * Makes the SDL window, shows the rendered application in it and keeps it in step with what the
 * application asks for. Video is the first member, so SDL is started before the window is made and
 * shut down after the window, cursor and surface are released. The screen size is settled once, at
 * construction, while the window may be resized freely; Viewport converts between the two for both
 * pointer positions and drawing.
 */
#include "desktop/Window.hpp"

#include "host/Viewport.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Numbers.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/graphics/BitmapData.hpp"
#include "runtime/graphics/Renderer.hpp"
#include "runtime/input/Input.hpp"
#include "runtime/library/ClassScope.hpp"

#include <sys/mman.h>

#include <algorithm>
#include <csignal>

namespace glisk {
namespace {

ScreenSize sizeForDisplay(bool fullScreen)
{
    constexpr int TITLE_BAR = 32;
    const ScreenSize wanted;
    SDL_Rect display{};
    // SDL reports failure with a value other than 0, and the default size then serves.
    if ((fullScreen ? SDL_GetDisplayBounds(0, &display) : SDL_GetDisplayUsableBounds(0, &display)) != 0)
        return wanted;
    if (fullScreen)
        return {display.w, display.h};
    if (display.w >= wanted.width && display.h >= wanted.height)
        return wanted;
    // One factor for both sides keeps the proportions. If 1000 by 800 were wanted and 900 by 632
    // usable, the factors would be 0.9 and (632 - 32) / 800 = 0.75, and the smaller gives 750 by
    // 600.
    const double scale =
        std::min(double(display.w) / wanted.width, double(display.h - TITLE_BAR) / wanted.height);
    return {toInt(wanted.width * scale), toInt(wanted.height * scale)};
}

bool hasRendererPixels(const SDL_Surface& surface)
{
    // This format has one 32-bit word for each pixel, as the pointer that present gives the
    // renderer requires.
    return surface.format->format == SDL_PIXELFORMAT_XRGB8888;
}

/// Fresh memory comes much quicker all at once than page by page as it is drawn on. It is only a hint.
void askForPages([[maybe_unused]] const SDL_Surface* surface)
{
#ifdef MADV_POPULATE_WRITE
    if (surface)
        madvise(surface->pixels, std::size_t(surface->pitch) * surface->h, MADV_POPULATE_WRITE);
#endif
}

} // namespace

Window::Video::Video()
{
    // Presenting the window's own surface is many times cheaper than passing it through a texture.
    // Wayland has no such surface.
    if (SDL_getenv("DISPLAY"))
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Keeps SDL from asking the window manager to suspend compositing for this window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to choose, SDL ends up with a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // SDL turns SIGINT into a request to quit only where it is not ignored, as it is in a script's job.
    std::signal(SIGINT, SIG_DFL);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        // The message is copied before SDL_Quit can clear it. Quitting is done here because a
        // constructor that throws gets no destructor call.
        const std::string reason = SDL_GetError();
        SDL_Quit();
        throw Error("cannot open a window ({}); is DISPLAY set?", reason);
    }
}

Window::Window(const Options& options)
    : m_screen(options.size ? *options.size : sizeForDisplay(options.fullScreen)),
      m_fullScreen(options.fullScreen), m_fitOnLeaving(options.fullScreen)
{
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (m_fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    m_window.reset(SDL_CreateWindow("Glisk", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, m_screen.width,
                                    m_screen.height, flags));
    if (!m_window)
        throw Error("cannot open a window ({})", SDL_GetError());
    askForPages(SDL_GetWindowSurface(m_window.get()));
    m_hand.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
}

Point Window::toScreen(int x, int y) const
{
    // Pointer positions come in window units, which can differ from pixels on a dense display. So
    // the window's size is used here, and the surface's size in present.
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_window.get(), &width, &height);
    return Viewport{{width, height}}.toScreen({double(x), double(y)});
}

void Window::present(Renderer& renderer)
{
    // Asked for at each call, as SDL replaces the surface when the window changes size.
    SDL_Surface* shown = SDL_GetWindowSurface(m_window.get());
    if (!shown)
        throw Error("cannot draw in the window ({})", SDL_GetError());
    // The extra surface is made on first need and again after a change of size. If that fails, the
    // target is null and this frame is not shown.
    if (!hasRendererPixels(*shown) &&
        (!m_converted || m_converted->w != shown->w || m_converted->h != shown->h))
        m_converted.reset(
            SDL_CreateRGBSurfaceWithFormat(0, shown->w, shown->h, 32, SDL_PIXELFORMAT_XRGB8888));

    SDL_Surface* target = hasRendererPixels(*shown) ? shown : m_converted.get();
    if (!target ||
        !renderer.render({static_cast<std::uint32_t*>(target->pixels), target->w, target->h, target->pitch},
                         Viewport{{target->w, target->h}}.screenToWindow()))
        return;
    // This copy also converts the pixels to the display's format.
    if (target != shown)
        SDL_BlitSurface(target, nullptr, shown, nullptr);
    SDL_UpdateWindowSurface(m_window.get());
}

void Window::followApplication()
{
    const bool hand = runtime().input().showsHandCursor();
    // The exchange stores the new wish and returns the old one, so SDL is called only on a change.
    if (std::exchange(m_showsHand, hand) != hand)
        SDL_SetCursor(hand ? m_hand.get() : SDL_GetDefaultCursor());

    const bool fullScreen = runtime().stage().isFullScreen();
    if (std::exchange(m_fullScreen, fullScreen) != fullScreen) {
        SDL_SetWindowFullscreen(m_window.get(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        // A window that started full screen is as large as the display, which would leave its frame off it.
        if (!fullScreen && std::exchange(m_fitOnLeaving, false)) {
            // Done once, and only for a window that started full screen, so a size the player
            // chooses later is kept.
            const ScreenSize fitting = sizeForDisplay(false);
            SDL_SetWindowSize(m_window.get(), fitting.width, fitting.height);
            SDL_SetWindowPosition(m_window.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
    }

    // Compared with SDL's own state, not a stored flag, because SDL may have text input on from
    // the start.
    const bool typing = runtime().input().focus() != nullptr;
    if (typing != (SDL_IsTextInputActive() == SDL_TRUE))
        typing ? SDL_StartTextInput() : SDL_StopTextInput();

    runtime().keepAwake() ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::setIcon()
{
    constexpr int SIDE = 64;
    const auto icon = runtime().classes().create<DisplayObject>("AppIcon");
    const auto picture = make<BitmapData>(SIDE, SIDE, true, 0);
    // The sides are scaled separately, so the icon fills the square: one 128 wide and 256 high
    // gets the factors 0.5 and 0.25.
    picture->draw(*icon, Matrix::scaling(SIDE / icon->width(), SIDE / icon->height()));

    std::vector<std::uint32_t> pixels;
    pixels.reserve(std::size_t{SIDE} * SIDE);
    // Goes row by row: i = 70 is x = 6, y = 1.
    for (int i = 0; i < SIDE * SIDE; ++i)
        pixels.push_back(picture->getPixel32(i % SIDE, i / SIDE));
    // The surface borrows the vector's memory, so the vector must outlive it. SDL copies the icon
    // when it is set, and both can go afterwards.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), SIDE, SIDE, 32, SIDE * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(m_window.get(), surface);
    SDL_FreeSurface(surface);
}

} // namespace glisk
