#pragma once

#include "runtime/display/Sprite.hpp"

namespace glisk {

class VeskaLoaderEvent;
class ViralGUILoader;

/// The start of the browser edition: the boot object gets ready behind the loading screen, and goes on the
/// stage when that has closed. A start that fails says why, and offers to try again or to quit.
///
/// The loading screen is all of the first picture, and would take several frames' time to draw. So the
/// first pictures are plain, and the screen shows once its art has been made in the background.
class HostedLaunch : public Object
{
public:
    void start();

private:
    void revealWhenDrawn();
    void reveal();
    Ref<EventDispatcher> makeGame();
    void showGame();
    void showError(const VeskaLoaderEvent& event);
    void retry();

    Ref<ViralGUILoader> m_screen;
    Ref<Sprite> m_game;
    Ref<Sprite> m_error;
    Ref<DisplayObject> m_backdrop;
    int m_framesHidden = 0;
};

} // namespace glisk
