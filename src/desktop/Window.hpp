#pragma once

#include "host/Options.hpp"
#include "runtime/core/Geometry.hpp"

#include <SDL.h>

#include <memory>

namespace glisk {

class Renderer;

/// The game's window. The screen that the application sees keeps its size; the window shows it to fit.
class Window
{
public:
    /// Throws Error when there is no display.
    explicit Window(const Options& options);

    ScreenSize screenSize() const { return m_screen; }
    /// From a pointer position in the window to screen pixels.
    Point toScreen(int x, int y) const;

    /// Shows the running application, if it has changed.
    void present(Renderer& renderer);
    /// Follows the application's wishes: cursor, full screen, text entry and staying awake.
    void followApplication();
    void setIcon();

private:
    struct Video
    {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video() { SDL_Quit(); }
    };

    Video m_video;
    ScreenSize m_screen;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> m_window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<SDL_Cursor, decltype(&SDL_FreeCursor)> m_hand{nullptr, SDL_FreeCursor};
    /// Drawn into only where the display's pixels are not the renderer's.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> m_converted{nullptr, SDL_FreeSurface};
    bool m_fullScreen;
    bool m_fitOnLeaving;
    bool m_showsHand = false;
};

} // namespace glisk
