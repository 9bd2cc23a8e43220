/*
 * Checks the UtilsMovieClip helpers on one small tree: an outer clip of three frames, an inner one
 * of five, and a second clip named inner within that. The fixture builds the tree anew for each
 * test and shows it on the stage, with both timelines on frame 1. Later tests add bitmaps and
 * shapes to it, to check what is measured and how a backdrop is drawn.
 */
#include "framework/utils/UtilsMovieClip.hpp"
#include "framework/gui/GuiTest.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/display/Shape.hpp"

namespace glisk {

namespace {

class UtilsMovieClipTest : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        loadSymbols(R"(<symbol class="Outer" frames="3">
                         <label name="mark" frame="2"/>
                         <clip name="inner" frames="5"><clip name="inner"/></clip>
                       </symbol>)");
        outer = show<MovieClip>("Outer");
        inner = outer->get<MovieClip>("inner");
    }

    std::pair<int, int> frames() const { return {outer->currentFrame(), inner->currentFrame()}; }

    Ref<MovieClip> outer;
    Ref<MovieClip> inner;
};

TEST_F(UtilsMovieClipTest, WalksMoveEachClipWithinItsOwnTimeline)
{
    // A step back from frame 1 wraps each clip to its own last frame, 3 and 5. From frame 3 a step
    // forward wraps only the outer clip, while the inner one goes on to 4.
    UtilsMovieClip::recursivePrevFrame(*outer);
    EXPECT_EQ(frames(), std::pair(3, 5));
    UtilsMovieClip::recursiveGotoAndStop(*outer, 3);
    UtilsMovieClip::recursiveNextFrame(*outer);
    EXPECT_EQ(frames(), std::pair(1, 4));
    // Only the outer clip has this label, so the inner one must stay on frame 4.
    UtilsMovieClip::recursiveGotoAndStop(*outer, "mark");
    EXPECT_EQ(frames(), std::pair(2, 4));

    UtilsMovieClip::recursivePlayForClass(stage(), *outer->getClass());
    EXPECT_TRUE(outer->isPlaying());
    EXPECT_FALSE(inner->isPlaying());
    EXPECT_EQ(UtilsMovieClip::getDescendantsByName(*outer, "inner").size(), 2U);
}

TEST_F(UtilsMovieClipTest, FreeStopsDetachesAndClearsTheField)
{
    // The fixture's own Ref keeps the clip alive, so it can still be examined after it is freed.
    UtilsMovieClip::free(inner);
    EXPECT_FALSE(inner->isPlaying());
    EXPECT_EQ(inner->parent(), nullptr);
    EXPECT_EQ(outer->find("inner"), nullptr);
    UtilsMovieClip::free(nullptr);
    EXPECT_TRUE(log.contains("null deja null."));
}

TEST_F(UtilsMovieClipTest, ScriptsRunAtALabelAndAtTheEnd)
{
    UtilsMovieClip::addFrameScriptAt(*outer, "mark", [&] { note("mark"); });
    UtilsMovieClip::addAnimEndListener(*outer, [&] { note("end"); });
    step(10);
    EXPECT_EQ(takeJournal(), "mark end");
}

TEST_F(UtilsMovieClipTest, ClassNamesConvertToIdsAndBack)
{
    for (const auto* text : {"a.b.C", "a.b::C"}) {
        EXPECT_EQ(UtilsMovieClip::convertToID(text), "a.b::C");
        EXPECT_EQ(UtilsMovieClip::convertToClass(text), "a.b.C");
    }
    EXPECT_EQ(UtilsMovieClip::convertToID("C"), "C");
}

TEST_F(UtilsMovieClipTest, ReportsOnlyWhatNeedsAPixelBuffer)
{
    inner->addChild(make<Bitmap>(make<BitmapData>(10, 5)));
    inner->addChild(make<Shape>(Rect{0, 0, 20, 20}));
    EXPECT_THAT(UtilsMovieClip::printBitmap(outer.get()),
                testing::MatchesRegex("bitmap::200::.object Outer.-[^\n]*\n"));
    // The filter makes inner itself need a buffer: its bounds of 20 by 20 pixels at four bytes
    // each add 1600 to the 10 * 5 * 4 = 200 of the bitmap.
    inner->setFilters({BlurFilter{}});
    EXPECT_EQ(UtilsMovieClip::printSizeBitmap(), 200 + 1600);
}

TEST_F(UtilsMovieClipTest, TheModalBackdropIsBlurredAndDarkened)
{
    outer->addChild(make<Bitmap>(make<BitmapData>(100, 100, true, 0xFF000000)));
    const auto backdrop = UtilsMovieClip::applyModalEffect(*outer, 7, -50, Matrix::translation(100, 100));
    EXPECT_EQ(backdrop->rect(), (Rect{0, 0, 800, 500}));
    // White less 50 is 205, or 0xCD. The black square, moved to 100..200 on both axes, stays black
    // in its middle and is softened at its edge.
    EXPECT_EQ(backdrop->getPixel32(50, 50), 0xFFCDCDCD);
    EXPECT_EQ(backdrop->getPixel32(150, 150), 0xFF000000);
    EXPECT_THAT(backdrop->getPixel32(100, 150),
                testing::AllOf(testing::Gt(0xFF000000), testing::Lt(0xFFCDCDCD)));
    // The sharp screen lies under the backdrop, and must not show through its edges.
    EXPECT_EQ(backdrop->getPixel32(799, 499), 0xFFCDCDCD);
    // An offset of -150 acts like -100: 255 - 100 is 155, or 0x9B.
    EXPECT_EQ(UtilsMovieClip::applyModalEffect(*outer, 7, -150)->getPixel32(400, 250), 0xFF9B9B9B);
}

TEST_F(UtilsMovieClipTest, AModalBackdropAtHalfResolutionLooksLikeTheFullOne)
{
    const auto bar = make<Bitmap>(make<BitmapData>(40, 700, true, 0xFF000000));
    bar->setRotation(-50);
    Stage& stage = runtime().stage();
    stage.addChild(bar);
    const auto full = UtilsMovieClip::applyModalEffect(stage);
    const auto half = UtilsMovieClip::applyModalEffect(stage, 7, -50, {}, 0.5);
    ASSERT_EQ(half->rect(), (Rect{0, 0, 400, 250}));

    // Doubling the half-size picture lets the two be compared pixel by pixel. Both are grey, so
    // the blue channel stands for the others.
    const auto shown = make<BitmapData>(800, 500);
    shown->draw(*half, Matrix::scaling(2, 2), true);
    int worst = 0;
    // At the border the blur repeats the outermost pixel, which is not the same at the two sizes.
    for (int y = 4; y < 496; ++y) {
        for (int x = 4; x < 796; x += 3)
            worst = std::max(
                worst, std::abs(int(shown->getPixel32(x, y) & 0xFF) - int(full->getPixel32(x, y) & 0xFF)));
    }
    EXPECT_LE(worst, 16);
}

} // namespace

} // namespace glisk
