/*
 * Checks how a mobile launch behaves with no hook overridden, in a release and in a debug build,
 * and how the bars beside the game are measured. BareLaunch makes the base class's members
 * reachable from the tests.
 */
#include "app/MobileLaunch.hpp"
#include "framework/FrameworkClasses.hpp"
#include "framework/system/MobileCapabilities.hpp"
#include "framework/tools/DebugPanel.hpp"
#include "support/RuntimeTest.hpp"

#include <cmath>

namespace glisk {
namespace {

struct BareLaunch : MobileLaunch
{
    using MobileLaunch::container;
    using MobileLaunch::fillBorder;
    using MobileLaunch::initialize;
};

using LaunchTest = RuntimeTest;

TEST_F(LaunchTest, WithItsDefaultHooksItLaunchesAtOnceAndOnlyADebugBuildGetsThePanel)
{
    for (const bool isDebugBuild : {false, true}) {
        settings.device.isDebugBuild = isDebugBuild;
        restart();
        defineFrameworkClasses(runtime().classes());
        const auto launch = make<BareLaunch>();
        stage().addChild(launch);
        launch->initialize();

        ASSERT_TRUE(launch->container);
        EXPECT_EQ(launch->container->numChildren(), 0);
        EXPECT_TRUE(std::isnan(MobileCapabilities::scale()));
        EXPECT_EQ(as<DebugPanel>(stage().children().back()) != nullptr, isDebugBuild);
    }
}

TEST_F(LaunchTest, BorderBarsCoverWhatTheGameLeavesOfTheScreen)
{
    // The screen is 641 - 600 = 41 pixels taller than the game, and half of that, 20.5, becomes 20
    // for each bar. The lower bar starts at 641 - 20 = 621, so the odd pixel stays uncovered.
    BareLaunch::fillBorder(stage(), 960, 600, 960, 641);
    ASSERT_EQ(stage().numChildren(), 2);
    EXPECT_EQ(stage().getChildAt(0)->globalBounds(), (Rect{0, 0, 960, 20}));
    EXPECT_EQ(stage().getChildAt(1)->globalBounds(), (Rect{0, 621, 960, 20}));
}

} // namespace
} // namespace glisk
