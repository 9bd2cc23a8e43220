#pragma once

#include "runtime/core/Object.hpp"

namespace glisk {

/// Leads from the branding intro to the launch of the game. In a phone's browser the launch also waits for
/// full screen, which the facade hears of.
class VeskaBranding : public Object
{
public:
    /// ViralAnimMgr must have its clips.
    void prepare(std::function<void()> onLaunch);
    /// Only the first call counts. With no clip the launch comes inside it.
    void play();
    /// The stage's display state changed: the launch follows if the end of the intro waits for it.
    void onFullScreen();

private:
    void onIntroFinished();
    void launch();

    std::function<void()> m_onLaunch;
    bool m_started = false;
    bool m_waitsForFullScreen = false;
};

} // namespace glisk
