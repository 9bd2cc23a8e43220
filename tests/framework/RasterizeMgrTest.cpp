/*
 * Tests how a display tree becomes a bitmap: which part of the target is drawn, how the picture is
 * laid back over it, and when a frame deserves a crop of its own. Small blocks with known edges
 * are converted, and the zone covered, the pixels or the size are compared. The debug setting and
 * the gain figures are reached through static calls, so the order of calls inside a test matters.
 */
#include "framework/effects/RasterizeMgr.hpp"
#include "framework/system/Config.hpp"
#include "framework/tools/ABMCPanelMgr.hpp"
#include "runtime/display/Shape.hpp"
#include "support/RuntimeTest.hpp"

#include <gmock/gmock.h>

namespace glisk {
namespace {

using RasterizeMgrTest = RuntimeTest;

constexpr std::uint32_t RED = 0xFFFF0000;

Ref<Sprite> holding(const Rect& block)
{
    const auto sprite = make<Sprite>();
    sprite->addChild(make<Shape>(Drawing::rectangle(block, RED)));
    return sprite;
}

/// The part of the target that the picture covers.
Rect zoneOf(const RasterizedInfos& record)
{
    // The record holds where the target's origin lies inside the picture, so the negated values
    // give the picture's corner in the target's own coordinates.
    return {-record.x, -record.y, record.bmp->rect().width, record.bmp->rect().height};
}

// Converts a block on a transparent 10 by 10 zone, then lets checkBounds look for the part that is
// really painted.
RasterizedInfos cropped(const Rect& block)
{
    auto record = RasterizeMgr(holding(block), Rect{0, 0, 10, 10}).convertFrameInBmp({.transparent = true});
    record.checkBounds();
    return record;
}

TEST_F(RasterizeMgrTest, ChoosesItsZoneFromTheRectangleTheWindowOrTheBounds)
{
    const auto target = holding({-20.5, -10.2, 40.3, 20.1});
    const RasterizeOptions part{.offsetRect = Rect{10, 5, 40, 20}};
    // Without a window child the offsetRect of `part` has no effect. The edges -20.5, -10.2, 19.8
    // and 9.9 are rounded outwards to -21, -11, 20 and 10, which gives 41 by 21 pixels. At 32 bits
    // each that makes a size of 27552.
    const RasterizedInfos byBounds = RasterizeMgr(target).convertFrameInBmp(part);
    EXPECT_EQ(zoneOf(byBounds), (Rect{-21, -11, 41, 21}));
    EXPECT_EQ(byBounds.size, 27552);

    const auto window = holding({-50, -30, 100, 60});
    // A child with this name sets the zone and is itself left out of the drawing. An offsetRect
    // then counts from the window's corner: -50 + 10 and -30 + 5 give -40 and -25.
    window->setName("mcDraw");
    target->addChild(window);
    const RasterizedInfos byWindow = RasterizeMgr(target).convertFrameInBmp();
    EXPECT_EQ(zoneOf(byWindow), (Rect{-50, -30, 100, 60}));
    EXPECT_EQ(byWindow.bmp->getPixel32(0, 0), 0xFF000000) << "opaque, and without the window";
    EXPECT_EQ(byWindow.bmp->getPixel32(50, 30), RED);
    EXPECT_EQ(zoneOf(RasterizeMgr(target).convertFrameInBmp(part)), (Rect{-40, -25, 40, 20}));

    // A rectangle given to the constructor wins over both the window and the offsetRect. It is
    // converted twice because the zone must not change from one drawing to the next.
    RasterizeMgr explicitZone(target, Rect{3.2, 4.7, 10.4, 20.6}, nullptr, true);
    for (int drawing = 0; drawing < 2; ++drawing)
        EXPECT_EQ(zoneOf(explicitZone.convertFrameInBmp(part)), (Rect{1, 3, 14, 25}));

    const auto blurred = holding({0, 0, 100, 50});
    // The filter sits on the child, so it widens the bounds: a blur of 21 adds 10 pixels on each
    // side.
    blurred->getChildAt(0)->setFilters({BlurFilter{21, 21}});
    EXPECT_EQ(zoneOf(RasterizeMgr(blurred).convertFrameInBmp()), (Rect{-10, -10, 120, 70}));
}

TEST_F(RasterizeMgrTest, APlacedPictureCoversItsTargetHoweverThatIsTransformed)
{
    // A shift, a quarter turn, and a mirroring with double width. The second, blue block makes the
    // target lopsided, so a wrong turn or mirroring would show in the pixels.
    for (const Matrix& matrix :
         {Matrix{1, 0, 0, 1, 70, 80}, Matrix{0, 1, -1, 0, 70, 80}, Matrix{-2, 0, 0, 1, 70, 80}}) {
        const auto target = holding({-5, 0, 30, 10});
        target->addChild(make<Shape>(Drawing::rectangle({0, 10, 4, 20}, 0xFF0000FF)));
        target->setMatrix(matrix);
        const auto picture = RasterizeMgr(target).getPlacedDisplayBmp({.useInstanceTransform = true});

        BitmapData direct(150, 150, true, 0);
        BitmapData rasterised(150, 150, true, 0);
        direct.draw(*target, matrix);
        rasterised.draw(*picture, picture->matrix());
        // Two empty bitmaps would also match, so the direct drawing must have left something.
        EXPECT_FALSE(direct.visibleBounds().isEmpty());
        EXPECT_TRUE(rasterised.samePixels(direct)) << matrix.a;
    }
}

TEST_F(RasterizeMgrTest, OnlyExtraFiltersActOnThePicture)
{
    const auto target = holding({0, 4, 10, 2});
    // The target's own blur must not show in the result. Just the extra filter counts: a vertical
    // blur of 3 spreads the rows 4 and 5 by one each way, to the rows 3 to 6.
    target->setFilters({BlurFilter{5, 5}});
    Config::fields().stage = &stage();
    RasterizeMgr rasterizer(target, Rect{0, 0, 10, 10});
    const auto picture =
        rasterizer.getDisplayBmp({.bestQuality = true, .filters = {BlurFilter{0, 3}}, .smooth = true});
    EXPECT_EQ(picture->bitmapData()->visibleBounds(), (Rect{0, 3, 10, 4}));
    EXPECT_TRUE(picture->smoothing());
    EXPECT_EQ(stage().quality(), StageQuality::High);
}

TEST_F(RasterizeMgrTest, WhatCannotBeDrawnGivesOneBlankPixel)
{
    const auto expectBlank = [](const Ref<Sprite>& target) {
        const auto record = RasterizeMgr(target).convertFrameInBmp({.useInstanceTransform = true});
        EXPECT_EQ(zoneOf(record), (Rect{0, 0, 1, 1}));
        EXPECT_EQ(record.size, 0);
    };
    // An empty target is no error, unlike the two below: a scale of zero, which leaves a singular
    // matrix, and a block of a million pixels a side.
    expectBlank(make<Sprite>());
    EXPECT_EQ(takeErrors(), "");

    const auto flat = holding({0, 0, 10, 10});
    flat->setScaleX(0);
    expectBlank(flat);
    EXPECT_THAT(takeErrors(), testing::HasSubstr("singular"));
    expectBlank(holding({0, 0, 1e6, 1e6}));
    EXPECT_NE(takeErrors(), "");
}

TEST_F(RasterizeMgrTest, TheDebugFillIsSwitchedOnByTheNumberOneAndStaysOn)
{
    const auto fillAfter = [](const Value& setting) {
        Config::set("showRasterizations", setting);
        return RasterizeMgr(make<Sprite>()).convertFrameInBmp().bmp->getPixel32(0, 0);
    };
    // The three calls build on each other. The text "true" does not switch the fill on, "1" does,
    // and a later false does not switch it off again.
    EXPECT_EQ(fillAfter("true"), 0xFF000000);
    EXPECT_EQ(fillAfter("1"), 0x55FF0000U);
    EXPECT_EQ(fillAfter(false), 0x55FF0000U);
}

TEST_F(RasterizeMgrTest, AFrameNeedsItsOwnCropOnlyWhenThatSavesEnough)
{
    ABMCPanelMgr::settings().bmpMCResize_RelativeMinimumGain = 0.1;
    RasterizedInfos first = cropped({0, 0, 5, 10});
    // Half of the 100 pixels are empty, at 32 bits each.
    EXPECT_EQ(RasterizedInfos::debugGainBoundsSize(), 50 * 32);
    EXPECT_TRUE(first.doesNeedDescription(nullptr));
    EXPECT_TRUE(cropped({0, 0, 2, 10}).doesNeedDescription(&first));
    // As large as the first crop but shifted by one pixel, so it would not fit inside that one.
    EXPECT_TRUE(cropped({1, 0, 5, 10}).doesNeedDescription(&first));

    RasterizedInfos nearlySame = cropped({0, 0, 5, 9});
    // One row less, 45 pixels instead of 50, is too small a gain at a minimum of 0.1. The frame
    // then has the same offsetRect as the first.
    EXPECT_FALSE(nearlySame.doesNeedDescription(&first));
    EXPECT_EQ(nearlySame.offsetRect, first.offsetRect);

    cropped({3, 4, 2, 2}).checkCutInParts();
    // The block starts at row 4 and column 3. The four rows above it are 40 of the 100 pixels, but
    // 1280 bits round down to 0 Ko. The total below adds the three empty columns on its left.
    EXPECT_TRUE(log.contains("les lignes 1 à 4 pour un gain de 0 Ko, soit 40 %"));
    EXPECT_EQ(RasterizedInfos::debugGainCutSize(), (4 + 3) * 10 * 32);
}

} // namespace
} // namespace glisk
