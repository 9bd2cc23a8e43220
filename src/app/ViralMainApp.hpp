#pragma once

#include "framework/event/ViralPreloadEvent.hpp"
#include "runtime/display/Sprite.hpp"

namespace glisk {

/// Base of a game's boot object. It takes a host's parameters, and tells the loading screen, on the event
/// bus, how the preloading goes.
class ViralMainApp : public Sprite
{
public:
    /// Sets each entry as the setting of its name with "viral" in front.
    void loadParameters(const Value& parameters);
    void onLoadingBitmapProgress(const ViralPreloadEvent& event);
    virtual void destroy(const Event* event = nullptr);

protected:
    void construct() override;

    virtual void askDebug() {}
    virtual void loadDatas() {}
    virtual void datasLoaded() {}

    void launchBranding();
    void gameReadyToLaunch();
    void onBmpGenerated(const ViralPreloadEvent& event);
};

} // namespace glisk
