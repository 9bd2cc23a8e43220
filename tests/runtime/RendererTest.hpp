#pragma once

#include "runtime/display/Bitmap.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/graphics/Forecast.hpp"
#include "runtime/graphics/RasterCache.hpp"
#include "runtime/graphics/Renderer.hpp"
#include "runtime/library/ClassScope.hpp"
#include "support/RuntimeTest.hpp"

#include <gmock/gmock.h>

#include <thread>

namespace glisk {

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

inline Ref<Counted> block(double width, double height, std::string_view fill = "red")
{
    return std::make_shared<Counted>(
        Rect{0, 0, width, height},
        fmt::format(R"(<rect width="{}" height="{}" fill="{}"/>)", width, height, fill));
}

/// Has empty, flat and mixed spans, opaque and translucent.
inline Ref<Counted> landscape()
{
    return std::make_shared<Counted>(Rect{-100, -50, 3000, 600}, R"svg(
        <linearGradient id="g" x2="0" y2="1"><stop stop-color="#14A"/><stop offset="1" stop-color="#DEF"/></linearGradient>
        <rect x="-100" width="3000" height="130" fill="url(#g)"/>
        <rect x="-100" y="130" width="3000" height="70" fill="url(#g)" fill-opacity=".5"/>
        <path d="M-100 550L300 250L900 500L2900 220V550Z" fill="#164"/>
        <circle cx="500" cy="150" r="90" fill="#FC3" fill-opacity=".6"/>)svg");
}

/// Draws the stage and reads its pixels back.
class RendererTest : public RuntimeTest
{
protected:
    static constexpr std::uint32_t RED = 0xFF0000;
    static constexpr std::uint32_t BLUE = 0x0000FF;
    static constexpr std::uint32_t WHITE = 0xFFFFFF;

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

} // namespace glisk
