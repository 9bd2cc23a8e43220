#include "runtime/RendererTest.hpp"
#include "runtime/library/Symbol.hpp"

namespace glisk {
namespace {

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

    Forecast& forecast = runtime().state<Forecast>();
    forecast.expect({{"Later"}}, *place);
    EXPECT_FALSE(forecast.isReady());
    for (int i = 0; i < 1000 && !forecast.isReady(); ++i) {
        render();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(cachedBytes(), unprepared.second) << "ready once every pixel has been made";
    EXPECT_TRUE(show() == unprepared) << "the same picture, and no more pixels kept for it";
}

TEST_F(RendererTest, WorkBeforeAPictureSeesTheStageAsDrawnAndIsDoneOnce)
{
    add(block(100, 100));
    render();
    Forecast& forecast = runtime().state<Forecast>();
    std::vector<std::uint64_t> seen;
    forecast.beforeNextPicture([&] { seen.push_back(stage().revision()); });
    EXPECT_TRUE(seen.empty()) << "not before the picture";

    add(block(50, 50, "blue"), {200, 0});
    const std::uint64_t drawn = stage().revision();
    render();
    EXPECT_THAT(seen, testing::ElementsAre(drawn));
    render();
    EXPECT_EQ(seen.size(), 1U) << "once";
}

TEST_F(RendererTest, AForecastNamedAgainKeepsWhatItReadAndLetsGoOfTheRest)
{
    runtime().classes().loadLibrary(R"(<library>
        <symbol class="Ball"><shape box="0 0 400 400"><circle cx="200" cy="200" r="190" fill="red"/></shape></symbol>
        <symbol class="Box"><shape box="0 0 300 300"><rect width="300" height="300" fill="blue"/></shape></symbol>
        </library>)",
                                    "two.symbols");
    const auto place = addGroup();
    Forecast& forecast = runtime().state<Forecast>();
    RasterCache& cache = runtime().state<RasterCache>();
    const auto prepare = [&] {
        for (int i = 0; i < 1000 && !forecast.isReady(); ++i) {
            render();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    };
    const auto isMade = [&](std::string_view symbol) {
        const Drawing& drawing =
            *runtime().classes().get(symbol).symbol()->timeline().placements.at(0).drawing;
        return cache.isMade(drawing, Matrix{});
    };

    forecast.expect({{"Ball"}, {"Box"}}, *place);
    prepare();
    EXPECT_TRUE(isMade("Ball") && isMade("Box"));
    forecast.expect({{"Box"}}, *place);
    EXPECT_TRUE(forecast.isReady()) << "nothing read again";
    // A frame that keeps only what is expected, then one that drops all that the last did not keep.
    cache.endFrame(0);
    render();
    cache.endFrame(0);
    EXPECT_TRUE(isMade("Box"));
    EXPECT_FALSE(isMade("Ball")) << "no longer kept";
    forecast.expect({{"Ball"}, {"Box"}}, *place);
    EXPECT_FALSE(forecast.isReady());
    prepare();
    EXPECT_TRUE(isMade("Ball"));
}

} // namespace
} // namespace glisk
