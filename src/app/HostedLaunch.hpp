#pragma once

#include "runtime/display/Sprite.hpp"

namespace glisk {

class VeskaLoaderEvent;
class ViralGUILoader;

/// The start of the browser edition: the boot object gets ready behind the loading screen, and goes on the
/// stage when that has closed. A start that fails says why, and offers to try again or to quit.
class HostedLaunch : public Object
{
public:
    void start();

private:
    Ref<EventDispatcher> makeGame();
    void showGame();
    void showError(const VeskaLoaderEvent& event);
    void retry();

    Ref<ViralGUILoader> m_screen;
    Ref<Sprite> m_game;
    Ref<Sprite> m_error;
};

} // namespace glisk
