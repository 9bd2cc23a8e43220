#include "runtime/RendererTest.hpp"

namespace glisk {
namespace {

TEST_F(RendererTest, DrawsTheStageOnWhiteBelowTheBannerAndTheOverlayAboveIt)
{
    settings.bannerHeight = 50;
    restart();
    add(block(100, 200), {0, -100});
    add(block(20, 20, "blue"), {0, 40}, runtime().overlay());

    ASSERT_TRUE(render({0.5, 0, 0, 0.5, 100, 0}));
    EXPECT_EQ(at(99, 100), 0U);
    EXPECT_EQ(at(500, 100), 0U);
    EXPECT_EQ(at(130, 24), 0U) << "the stage is clipped";
    EXPECT_EQ(at(130, 25), RED);
    EXPECT_EQ(at(105, 27), BLUE);
    EXPECT_EQ(at(499, 249), WHITE);
}

TEST_F(RendererTest, DrawsOnlyWhenSomethingChanged)
{
    const auto data = make<BitmapData>(10, 10, false, RED);
    addGroup()->addChild(make<Bitmap>(data));
    EXPECT_TRUE(render());
    EXPECT_FALSE(render());

    data->fillRect(data->rect(), BLUE);
    EXPECT_TRUE(render());
    EXPECT_EQ(at(5, 5), BLUE);
    data->dispose();
    EXPECT_TRUE(render());
    EXPECT_EQ(at(5, 5), WHITE);

    renderer.invalidate();
    EXPECT_TRUE(render());
    EXPECT_TRUE(render(Matrix::scaling(2, 2)));
}

TEST_F(RendererTest, DrawingsLaidEdgeToEdgeLeaveNoSeam)
{
    const auto row = addGroup();
    const auto drawing = block(300, 50);
    for (int i = 0; i < 4; ++i)
        add(drawing, {300.0 * i, 0}, *row);
    row->setScale(1.0713);
    for (double x = 0; x > -1; x -= 0.13) {
        row->setX(x);
        render();
        for (int column = 0; column < WIDTH; ++column)
            ASSERT_EQ(at(column, 20), RED) << column << " at " << x;
    }
}

TEST_F(RendererTest, AlphaMultipliesDownAndClipsNest)
{
    const auto group = addGroup();
    group->setAlpha(0.5);
    group->setClipRect(ClipRect{{10, 10, 100, 100}});
    const auto shape = add(Drawing::rectangle({0, 0, 200, 200}, 0xFF000000), {}, *group);
    shape->setAlpha(0.5);
    shape->setClipRect(ClipRect{{0, 0, 80, 80}, 30});
    render();
    EXPECT_NEAR(at(40, 40) & 0xFF, 191, 1);
    EXPECT_EQ(at(9, 40), WHITE);
    EXPECT_EQ(at(81, 40), WHITE);
    EXPECT_EQ(at(77, 77), WHITE) << "the round corner";
}

TEST_F(RendererTest, EffectsFollowTheirObjectAndItsContent)
{
    const auto group = addGroup();
    const auto shape = add(block(40, 40), {}, *group);
    group->setFilters({BlurFilter{9, 0}});
    group->setColorTransform({.redMultiplier = 0, .blueOffset = 255});
    group->setPosition({-20, 100});
    render();
    EXPECT_EQ(at(0, 120), BLUE) << "the blur sees beyond the screen's edge";

    group->setX(100);
    render();
    EXPECT_EQ(at(106, 120), BLUE) << "the part that was off the screen";
    EXPECT_NE(at(96, 120), WHITE);
    EXPECT_EQ(at(95, 120), WHITE);
    EXPECT_EQ(at(120, 99), WHITE);

    shape->setY(50);
    render();
    EXPECT_EQ(at(120, 120), WHITE);
    EXPECT_EQ(at(120, 170), BLUE);
    group->setColorTransform({});
    render();
    EXPECT_EQ(at(120, 170), RED);
}

TEST_F(RendererTest, AFaultySvgIsReportedOnceByName)
{
    const auto shape = add(Drawing::svg("<svg", {0, 0, 10, 10}, "art/broken.svg"));
    render();
    EXPECT_THAT(takeErrors(), testing::HasSubstr("art/broken.svg"));
    shape->setScale(3);
    render();
    EXPECT_EQ(at(5, 5), WHITE);
}

} // namespace
} // namespace glisk
