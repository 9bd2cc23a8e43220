#include "runtime/graphics/Renderer.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/graphics/Forecast.hpp"
#include "runtime/graphics/RasterCache.hpp"
#include "runtime/library/ClassScope.hpp"
#include "support/RuntimeTest.hpp"

#include <gmock/gmock.h>

#include <thread>

namespace glisk {
namespace {

constexpr std::uint32_t RED = 0xFF0000;
constexpr std::uint32_t BLUE = 0x0000FF;
constexpr std::uint32_t WHITE = 0xFFFFFF;

/// An SVG drawing that counts how often it is rendered.
class Counted : public Drawing
{
public:
    Counted(const Rect& box, std::string_view elements)
        : m_svg(Drawing::svg(
              fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}">{}</svg>)", box.x,
                          box.y, box.width, box.height, elements),
              box, "counted.svg"))
    {}

    Rect bounds() const override { return m_svg->bounds(); }
    void render(_cairo* context) const override
    {
        ++renders;
        m_svg->render(context);
    }

    mutable int renders = 0;

private:
    Ref<const Drawing> m_svg;
};

Ref<Counted> block(double width, double height, std::string_view fill = "red")
{
    return std::make_shared<Counted>(
        Rect{0, 0, width, height},
        fmt::format(R"(<rect width="{}" height="{}" fill="{}"/>)", width, height, fill));
}

/// Has empty, flat and mixed spans, opaque and translucent.
Ref<Counted> landscape()
{
    return std::make_shared<Counted>(Rect{-100, -50, 3000, 600}, R"svg(
        <linearGradient id="g" x2="0" y2="1"><stop stop-color="#14A"/><stop offset="1" stop-color="#DEF"/></linearGradient>
        <rect x="-100" width="3000" height="130" fill="url(#g)"/>
        <rect x="-100" y="130" width="3000" height="70" fill="url(#g)" fill-opacity=".5"/>
        <path d="M-100 550L300 250L900 500L2900 220V550Z" fill="#164"/>
        <circle cx="500" cy="150" r="90" fill="#FC3" fill-opacity=".6"/>)svg");
}

class RendererTest : public RuntimeTest
{
protected:
    static constexpr int WIDTH = 800;
    static constexpr int HEIGHT = 500;

    void prepare() override { std::ranges::fill(pixels, 0x123456); }

    bool render(const Matrix& matrix = {})
    {
        return renderer.render({pixels.data(), WIDTH, HEIGHT, WIDTH * 4}, matrix);
    }
    std::uint32_t at(int x, int y) const { return pixels[y * WIDTH + x] & WHITE; }
    static std::size_t cachedBytes() { return runtime().state<RasterCache>().bytes(); }

    static Ref<Shape> add(const Ref<const Drawing>& drawing, Point position = {}, Sprite& parent = stage())
    {
        const auto shape = make<Shape>(drawing);
        shape->setPosition(position);
        parent.addChild(shape);
        return shape;
    }

    static Ref<Sprite> addGroup()
    {
        const auto group = make<Sprite>();
        stage().addChild(group);
        return group;
    }

    /// The largest difference in any channel from the object drawn afresh on white.
    int distanceFromExact(const DisplayObject& object) const
    {
        BitmapData exact(WIDTH, HEIGHT, false);
        exact.draw(object, object.matrix());
        int largest = 0;
        for (int y = 0; y < HEIGHT; ++y) {
            for (int x = 0; x < WIDTH; ++x) {
                const std::uint32_t wanted = exact.getPixel32(x, y);
                for (const int shift : {0, 8, 16})
                    largest = std::max(largest, std::abs(static_cast<int>(at(x, y) >> shift & 0xFF) -
                                                         static_cast<int>(wanted >> shift & 0xFF)));
            }
        }
        return largest;
    }

    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(WIDTH * HEIGHT);
    Renderer renderer;
};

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

TEST_F(RendererTest, TilesShowWhatTheDrawingShowsAndAreMadeOnce)
{
    const auto drawing = landscape();
    const auto shape = add(drawing);
    for (const Point place : {Point{0, 0}, Point{-333, 17}, Point{-1500, -41}}) {
        shape->setPosition(place);
        render();
        // Antialiasing differs a little where a tile cuts an edge.
        EXPECT_LE(distanceFromExact(*shape), 24) << place.x;
    }
    drawing->renders = 0;
    shape->setPosition({-100.4, 3.3});
    shape->setAlpha(0.5);
    render();
    EXPECT_EQ(drawing->renders, 0);
    EXPECT_LT(cachedBytes(), std::size_t{WIDTH} * HEIGHT * 4) << "runs of one colour take little room";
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

TEST_F(RendererTest, WhatCannotBeSeenIsNeverRasterised)
{
    const auto unseen = block(50, 50);
    add(unseen);
    add(block(WIDTH, HEIGHT, "blue"));
    add(unseen, {WIDTH, 0});
    add(unseen, {1e300, 0});
    add(unseen)->setVisible(false);
    add(unseen)->setAlpha(0);
    add(unseen)->setScale(0);
    add(unseen)->setClipRect(ClipRect{{60, 0, 10, 10}});
    render();
    EXPECT_EQ(unseen->renders, 0);
    EXPECT_EQ(at(5, 5), BLUE);
}

TEST_F(RendererTest, AnimatedScaleAndRotationReusePixelsAndEndSharp)
{
    const auto drawing = std::make_shared<Counted>(Rect{-40, -40, 80, 80}, R"(<circle r="30"/>)");
    const auto shape = add(drawing, {200, 200});
    for (int frame = 0; frame <= 20; ++frame) {
        shape->setScale(1 + frame / 20.0);
        step();
        render();
    }
    EXPECT_LE(drawing->renders, 4);
    EXPECT_TRUE(render());
    EXPECT_FALSE(render());
    EXPECT_LE(distanceFromExact(*shape), 1);

    drawing->renders = 0;
    for (int angle = 5; angle < 90; angle += 5) {
        shape->setRotation(angle);
        render();
    }
    EXPECT_LE(drawing->renders, 1);
    EXPECT_EQ(at(257, 200), 0U);
    EXPECT_EQ(at(263, 200), WHITE);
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

TEST_F(RendererTest, TheCacheIsBoundedAndForgetsDeadDrawings)
{
    auto shape = add(std::make_shared<Counted>(
        Rect{0, 0, 20000, HEIGHT},
        R"(<path d="M0 0H20000" stroke="red" stroke-width="1000" stroke-dasharray="12 2 2 4"/>)"));
    for (int x = 0; x < 19000; x += WIDTH) {
        shape->setX(-x);
        render();
        ASSERT_EQ(at(10, 10), RED);
        ASSERT_LE(cachedBytes(), 6U << 20);
    }
    shape->removeFromParent();
    shape.reset();
    step();
    render();
    EXPECT_EQ(cachedBytes(), 0U);
}

TEST_F(RendererTest, AnExpectedSymbolIsRasterisedBeforeItShowsAndLooksTheSame)
{
    runtime().classes().loadLibrary(R"(<library>
        <symbol class="Ball"><shape box="0 0 400 400"><circle cx="200" cy="200" r="190" fill="red"/></shape></symbol>
        <symbol class="Later"><group scale="2"><clip class="Ball"/></group></symbol></library>)",
                                    "later.symbols");
    const auto place = addGroup();
    place->setScale(0.6);
    const auto show = [&] {
        place->addChild(runtime().classes().create<Sprite>("Later"));
        render();
        place->removeChildren();
        return std::pair(pixels, cachedBytes());
    };
    const auto unprepared = show();
    runtime().state<RasterCache>().endFrame(0);
    ASSERT_EQ(cachedBytes(), 0U);

    runtime().state<Forecast>().expect({{"Later"}}, *place);
    for (int i = 0; i < 1000 && cachedBytes() < unprepared.second; ++i) {
        render();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(cachedBytes(), unprepared.second);
    EXPECT_TRUE(show() == unprepared) << "the same picture, and no more pixels kept for it";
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
