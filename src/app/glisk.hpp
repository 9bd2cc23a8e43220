#pragma once

#include "app/ViralMainApp.hpp"

namespace glisk {

class VeskaLoaderEvent;
class VornLoaderEvent;

/// The boot object: it leads from the configuration, through the services, the branding intro and the
/// preloader, to the main menu. A step that cannot be taken ends the application with its reason.
///
/// It starts on reaching the stage. Under a host that has already set the stage in Config it starts as it is
/// made, and only the intro waits for the stage.
class glisk : public ViralMainApp
{
protected:
    void construct() override;

    void loadConfig();
    void onConfigLoaded(const Event& event);
    void loadDatas() override;
    void datasLoaded() override;
    void launch();
    void onShellReady();
    void onPreloadReady(Sprite& mainContent);
    void onChangeSound(const VeskaLoaderEvent& event);

private:
    void init();
    void startServices();
    void onLoadComplete(const VornLoaderEvent* event = nullptr);
    void start();

    bool m_servicesReady = false;
};

} // namespace glisk
