/*
 * Drives the layers that the services put above the game: queued modules, pop-ups, the
 * click-to-continue overlay and the picture drawn behind modal windows. The tests launch the
 * application, add content through veska() and advance it frame by frame, then look at what is on
 * the stage and what the pointer can reach. Content that has to wait its turn is recognised by
 * having no stage yet.
 */
#include "app/AppTest.hpp"
#include "framework/gui/PopUpContentNx.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/graphics/Drawing.hpp"
#include "runtime/graphics/Renderer.hpp"
#include "runtime/input/Input.hpp"
#include "runtime/library/ClassScope.hpp"
#include "services/veska/VeskaLayers.hpp"
#include "services/veska/VeskaLoader.hpp"

#include <gmock/gmock.h>

namespace glisk {
namespace {

using LayersTest = AppTest;

Ref<PopUpContentNx> somePopUp()
{
    return runtime().classes().create<PopUpContentNx>("com.vorn.rizudazez.menus._HelpHelmetPopUp");
}

TEST_F(LayersTest, ModulesQueueAtTheScreensCentreAndScale)
{
    options.size = ScreenSize{960, 640};
    start();
    waitFor("StartMobile");
    const auto first = somePopUp();
    const auto second = somePopUp();
    veska().addVeskaModule(first, 0.5);
    veska().addVeskaModule(second);
    // The scale asked for is multiplied by the screen's own factor: 0.5 becomes 0.6 here, a factor
    // of 1.2.
    EXPECT_DOUBLE_EQ(first->scaleX(), 0.6);
    EXPECT_EQ(first->localToGlobal({}), (Point{480, 320}));
    EXPECT_FALSE(second->stage());
    click("exit_btn");
    step(25);
    EXPECT_TRUE(second->stage());

    EXPECT_EQ(veska().getPosAchievementPopUp(), (Point{960, 640}));
    EXPECT_EQ(veska().getPosWinNotif(), (Point{480, 0}));
}

TEST_F(LayersTest, APopUpWaitsForTheLaunchAndKeepsThePointerFromTheGame)
{
    start();
    waitFor("ViralAnimStartDefault");
    const auto popUp = somePopUp();
    veska().addVeskaPopUp(popUp);
    step(10);
    EXPECT_FALSE(popUp->stage());

    waitFor("StartMobile");
    EXPECT_TRUE(popUp->stage());
    EXPECT_FALSE(isReachable(*shown("btnHigh")));
    click("exit_btn");
    waitUntilGone("_HelpHelmetPopUp");
    EXPECT_TRUE(isReachable(*shown("btnHigh")));
}

TEST_F(LayersTest, TheClickToContinueOverlayPausesOnceAndSwallowsItsClick)
{
    start();
    const Rect help = Harness::screenBounds(*waitFor("btnHelp"));
    std::vector<std::string> heard;
    const Listener note(nullptr, [&heard](const Event& event) { heard.push_back(event.type()); });
    veska().addEventListener(VeskaLoaderEvent::GAME_PAUSE, note);
    veska().addEventListener(VeskaLoaderEvent::GAME_CONTINUE, note);

    veska().askFocus();
    veska().askFocus();
    EXPECT_EQ(textOf("Click_Continue"), "Click to continue");
    // The point is the middle of the help button, measured before the overlay came up. The help
    // screen staying away shows that the overlay took the click, and the button is reachable again
    // afterwards.
    runtime().input().click({help.x + help.width / 2, help.y + help.height / 2});
    EXPECT_FALSE(shown("Click_Continue"));
    EXPECT_FALSE(shown("_Help"));
    EXPECT_TRUE(isReachable(*shown("btnHelp")));
    EXPECT_THAT(heard, testing::ElementsAre(VeskaLoaderEvent::GAME_PAUSE, VeskaLoaderEvent::GAME_CONTINUE));
}

TEST_F(LayersTest, AModalPictureMadeAheadIsTheOneThatWouldBeMadeUnlessTheStageChanged)
{
    startToMenu();
    step(100);
    constexpr int WIDTH = 1280;
    constexpr int HEIGHT = 800;
    std::vector<std::uint32_t> pixels(std::size_t{WIDTH} * HEIGHT);
    Renderer renderer;
    const auto draw = [&] { renderer.render({pixels.data(), WIDTH, HEIGHT, WIDTH * 4}); };
    const auto twoPictures = [] {
        // A picture made ahead is used up by the first call, so the second has to make its own.
        // Equal pixels then mean that both ways give the same result.
        const auto first = veska().getModalBitmap()->bitmapData();
        return first->samePixels(*veska().getModalBitmap()->bitmapData());
    };
    draw();

    const std::uint64_t still = runtime().stage().revision();
    veska().layers().makeModalBitmapAhead();
    draw();
    step();
    // Without this check a stage that moved during the step would have both pictures made afresh,
    // and the comparison would prove nothing about the one made ahead.
    ASSERT_EQ(runtime().stage().revision(), still)
        << "the menu has settled, so the picture made ahead is used";
    EXPECT_TRUE(twoPictures()) << "made ahead, then afresh";

    veska().layers().makeModalBitmapAhead();
    draw();
    // The rectangle is added after the picture was made ahead. Were that outdated picture still
    // handed out, it would lack the rectangle and differ from the second one.
    runtime().stage().addChild(make<Shape>(Drawing::rectangle({0, 0, 400, 300}, 0xFFE5303F)));
    step();
    EXPECT_TRUE(twoPictures()) << "both afresh, with the change";
}

} // namespace
} // namespace glisk
