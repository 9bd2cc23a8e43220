#include "framework/FrameworkClasses.hpp"
#include "framework/system/Config.hpp"
#include "services/ServicesClasses.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/viral/ViralAnimStart.hpp"
#include "support/RuntimeTest.hpp"

namespace glisk {
namespace {

class BrandingTest : public RuntimeTest
{
protected:
    void prepare() override
    {
        defineFrameworkClasses(runtime().classes());
        defineServicesClasses(runtime().classes());
        Config::fields().stage = &stage();
    }

    void playIntro(int count, bool installed = true)
    {
        Config::set("AppMobile", installed);
        for (int i = 0; i < count; ++i)
            clips.push_back(
                runtime().classes().create<ViralAnimStart>("net.tarvik.viral.ViralAnimStartDefault"));
        VeskaLoader& veska = VeskaLoader::getInstance();
        veska.addEventListener(VeskaLoaderEvent::BRANDING_INTRO_END, {nullptr, [this] { ++launches; }});
        veska.initialize({.stage = &stage(), .introClips = clips, .gameWidth = 800, .gameHeight = 500});
        veska.launchBranding();
    }

    /// On a phone.
    static constexpr int CLIP_FRAMES = 41;

    std::vector<Ref<ViralAnimStart>> clips;
    int launches = 0;
};

TEST_F(BrandingTest, WithNoClipTheGameLaunchesAtOnce)
{
    playIntro(0);
    EXPECT_EQ(launches, 1);
}

TEST_F(BrandingTest, ClipsPlayInTurnAndOnlyOnce)
{
    playIntro(2);
    step(CLIP_FRAMES);
    EXPECT_FALSE(clips[0]->stage());
    EXPECT_TRUE(clips[1]->stage());
    EXPECT_EQ(launches, 0);

    VeskaLoader::getInstance().launchBranding();
    step(CLIP_FRAMES);
    EXPECT_FALSE(clips[0]->stage() || clips[1]->stage());
    EXPECT_EQ(launches, 1);
}

TEST_F(BrandingTest, APhonesBrowserWaitsForATapThatGoesFullScreen)
{
    playIntro(1, false);
    step(2 * CLIP_FRAMES);
    EXPECT_EQ(launches, 0);
    EXPECT_TRUE(clips[0]->get("mcMobileFS")->stage());
    click(*clips[0]);
    step();
    EXPECT_TRUE(stage().isFullScreen());
    EXPECT_EQ(launches, 1);
}

TEST_F(BrandingTest, ALocalBuildSkipsTheIntro)
{
    settings.device.domain = "localhost";
    restart();
    playIntro(2);
    EXPECT_EQ(launches, 1);
}

} // namespace
} // namespace glisk
