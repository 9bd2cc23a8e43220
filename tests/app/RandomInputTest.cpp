/*
 * Lets a RandomPlayer press its way through the application on each kind of device, then has it
 * prove that the menu can still be reached. Problems arrive as an Error, which playAtRandom()
 * turns into a test failure with the seed and a screenshot. The last two tests check the player
 * itself, on a blocked screen, a logged error and a long line of pop-ups.
 */
#include "drive/RandomPlayer.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/events/InputEvents.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

namespace glisk {
namespace {

int setting(const char* variable, int otherwise)
{
    const char* given = std::getenv(variable);
    // A value that is not a number makes stoi() throw, which ends the test instead of falling back
    // to the default.
    return given ? std::stoi(given) : otherwise;
}

void report(const RandomPlayer::Tally& tally, bool listControls)
{
    fmt::print("{} events, {} frames, {} starts, {} runs ended, {} ways out, {} different controls\n",
               tally.events, tally.frames, tally.starts, tally.runsEnded, tally.waysOut, tally.clicks.size());
    if (!listControls)
        return;
    for (const auto& [control, clicks] : tally.clicks)
        fmt::print("{:8} {}\n", clicks, control);
}

/// docs/testing.md tells how to run this for longer.
void playAtRandom(DeviceKind device)
{
    // Declared before the player, so the directory outlives it.
    const TempDir dataDir;
    // Each device has its own default seed, so the platforms do not all repeat one sequence of
    // input.
    const int seed = setting("GLISK_RANDOM_SEED", 1 + static_cast<int>(device));
    RandomPlayer player({.device = device, .dataDir = dataDir.path(), .seed = static_cast<unsigned>(seed)});
    try {
        player.play(setting("GLISK_RANDOM_EVENTS", 2000));
        player.proveWayOut();
    } catch (const Error& failure) {
        const std::string picture = fmt::format("{}glisk-random-{}.png", testing::TempDir(), seed);
        Harness::shot(picture);
        // ADD_FAILURE() does not leave the function, so the tally below is printed after a failure
        // too.
        ADD_FAILURE() << "seed " << seed << ": " << failure.what() << "; see " << picture;
    }
    // The default here is 0, not 2000, so the controls are listed only when a number of events was
    // asked for.
    report(player.tally(), setting("GLISK_RANDOM_EVENTS", 0) > 0);
}

// clang-format off
TEST(RandomInput, Android) { playAtRandom(DeviceKind::Android); }
TEST(RandomInput, Ios) { playAtRandom(DeviceKind::Ios); }
TEST(RandomInput, BlackBerry) { playAtRandom(DeviceKind::BlackBerry); }
TEST(RandomInput, Desktop) { playAtRandom(DeviceKind::Desktop); }
TEST(RandomInput, Browser) { playAtRandom(DeviceKind::Browser); }
// clang-format on

TEST(RandomPlayerTest, NoticesAScreenWithNoWayOutAndAnErrorInTheLog)
{
    const TempDir dataDir;
    RandomPlayer player({.dataDir = dataDir.path()});
    player.proveWayOut();

    runtime().overlay().addChild(make<Shape>(Rect{0, 0, 2000, 2000}));
    EXPECT_THROW(player.proveWayOut(), Error);

    Log::error("a fault");
    EXPECT_THROW(player.play(1), Error);
}

// As the gifts of many players do.
TEST(RandomPlayerTest, ClosesALineOfPopUpsLongerThanItsPatience)
{
    constexpr int POP_UPS = 400;
    const TempDir dataDir;
    RandomPlayer player({.dataDir = dataDir.path()});
    for (int i = 0; i < POP_UPS; ++i) {
        const auto popUp = make<Sprite>();
        popUp->addChild(make<Shape>(Rect{0, 0, 2000, 2000}));
        const auto close = make<Sprite>();
        close->setName("btnClose");
        close->addChild(make<Shape>(Rect{10, 10, 40, 40}));
        // The pop-up owns the button and the button owns this listener. A strong reference back to
        // the pop-up would close the circle, and none of them would be freed.
        close->addEventListener(MouseEvent::CLICK, {nullptr, [opened = Weak<Sprite>(popUp)] {
                                                        if (const auto shown = opened.lock())
                                                            shown->removeFromParent();
                                                    }});
        popUp->addChild(close);
        runtime().overlay().addChild(popUp);
    }
    EXPECT_NO_THROW(player.proveWayOut());
}

} // namespace
} // namespace glisk
