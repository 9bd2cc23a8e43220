#pragma once

#include "runtime/core/Object.hpp"

namespace glisk {

/// Leads from the branding intro to the launch of the game. In a phone's browser the launch also waits for
/// full screen.
class VeskaBranding : public Object
{
public:
    /// ViralAnimMgr must have its clips.
    void prepare(std::function<void()> onLaunch);
    /// Only the first call counts. With no clip the launch comes inside it.
    void play();

private:
    void onIntroFinished();
    void onFullScreen();
    void launch();

    std::function<void()> m_onLaunch;
    bool m_started = false;
};

} // namespace glisk
