/*
 * Plays the intro with different numbers of clips and devices and counts how often the game is
 * launched.
 */
#include "services/IntroTest.hpp"

namespace glisk {
namespace {

using BrandingTest = IntroTest;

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

    // A second request while the second clip plays must neither bring back the first nor cause
    // another launch.
    VeskaLoader::getInstance().launchBranding();
    step(CLIP_FRAMES);
    EXPECT_FALSE(clips[0]->stage() || clips[1]->stage());
    EXPECT_EQ(launches, 1);
}

TEST_F(BrandingTest, APhonesBrowserWaitsForATapThatGoesFullScreen)
{
    playIntro(1, false);
    // Twice the clip's length passes, so it is the tap that is awaited, not time.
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
