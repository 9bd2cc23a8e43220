#pragma once

#include "framework/FrameworkClasses.hpp"
#include "framework/system/Config.hpp"
#include "services/ServicesClasses.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/viral/ViralAnimStart.hpp"
#include "support/RuntimeTest.hpp"

namespace glisk {

/// Starts the services on a bare stage and plays their intro, counting the launches that follow it.
class IntroTest : public RuntimeTest
{
protected:
    void prepare() override
    {
        defineFrameworkClasses(runtime().classes());
        defineServicesClasses(runtime().classes());
        Config::fields().stage = &stage();
    }

    /// `installed` false is a phone's browser. The facade is the one of this run, which a test may have
    /// provided.
    VeskaLoader& playIntro(int count, bool installed = true)
    {
        Config::set("AppMobile", installed);
        for (int i = 0; i < count; ++i)
            clips.push_back(
                runtime().classes().create<ViralAnimStart>("net.tarvik.viral.ViralAnimStartDefault"));
        VeskaLoader& veska = VeskaLoader::getInstance();
        veska.addEventListener(VeskaLoaderEvent::BRANDING_INTRO_END, {nullptr, [this] { ++launches; }});
        veska.initialize({.stage = &stage(), .introClips = clips, .gameWidth = 800, .gameHeight = 500});
        veska.launchBranding();
        return veska;
    }

    /// On a phone.
    static constexpr int CLIP_FRAMES = 41;

    std::vector<Ref<ViralAnimStart>> clips;
    int launches = 0;
};

} // namespace glisk
