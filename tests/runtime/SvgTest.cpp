/*
 * Checks the SVG code from its small parsers up to whole drawings. Colours, lengths, transforms
 * and references are parsed on their own, and paths are traced into a cairo context and judged by
 * their end point and bounding box. The painter tests then draw short documents into an in-memory
 * image and read single pixels back. Sample points sit a little inside or outside an expected
 * edge, so a wrong scale, clip or offset changes the value that is read.
 */
#include "runtime/core/Error.hpp"
#include "runtime/graphics/svg/Painter.hpp"
#include "runtime/graphics/svg/Path.hpp"
#include "runtime/graphics/svg/Values.hpp"

#include <cairo.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace glisk {
namespace {

/// Pixels that a document drew, read back as 0xAARRGGBB with the colours multiplied by the alpha.
class Picture
{
public:
    Picture(int width, int height)
        : m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
          m_context(cairo_create(m_surface.get()), cairo_destroy)
    {}

    cairo_t* context() const { return m_context.get(); }

    /// The document's user units are pixels, unless `matrix` says otherwise.
    Picture& paint(std::string_view elements, const Rect& viewBox, const cairo_matrix_t* matrix = nullptr)
    {
        // The matrix becomes the context's own before painting, so the document's view box mapping
        // is applied within it.
        if (matrix)
            cairo_set_matrix(context(), matrix);
        svg::paint(
            context(),
            fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}">{}</svg>)svg",
                        viewBox.x, viewBox.y, viewBox.width, viewBox.height, elements),
            viewBox);
        // Resetting the matrix lets a further paint() on the same picture start in pixels again.
        cairo_identity_matrix(context());
        return *this;
    }

    std::uint32_t at(int x, int y) const
    {
        // Cairo may hold back drawing, so the surface must be flushed before its memory is read
        // directly.
        cairo_surface_flush(m_surface.get());
        const auto* row = cairo_image_surface_get_data(m_surface.get()) +
                          static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(m_surface.get());
        // The stride counts bytes and may exceed the width, so the row is found in bytes first and
        // only then indexed by pixel. ARGB32 pixels are native 32-bit words, which gives
        // 0xAARRGGBB on either byte order.
        return reinterpret_cast<const std::uint32_t*>(row)[x];
    }
    int alphaAt(int x, int y) const { return static_cast<int>(at(x, y) >> 24); }

private:
    // Must stay declared before m_context, whose initializer creates the context on this surface.
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> m_surface;
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> m_context;
};

TEST(SvgValuesTest, ReadColoursLengthsAndTransformsAsWritten)
{
    // Three digits are doubled one by one, so "1A2" reads as 11 AA 22.
    EXPECT_EQ(svg::color("#1A2"), 0x11AA22U);
    EXPECT_EQ(svg::color(" #10a0FF "), 0x10A0FFU);
    EXPECT_EQ(svg::color("rgb(255, 0, 10)"), 0xFF000AU);
    // Half of 255 is 127.5, which is rounded up to 0x80.
    EXPECT_EQ(svg::color("rgb(100%,50%,0%)"), 0xFF8000U);
    EXPECT_EQ(svg::color("navy"), 0x000080U);
    for (const char* bad : {"#12", "#GGGGGG", "rgb(1,2)", "rgb(1,2,3,4)", "reddish", ""})
        EXPECT_FALSE(svg::color(bad)) << bad;

    EXPECT_EQ(svg::length("40%", 200), 80);
    EXPECT_EQ(svg::length("12px"), 12);
    EXPECT_FALSE(svg::length("12em"));
    // A sign or a second decimal point starts a new number without any separator: "1-2.5.5" holds
    // 1, -2.5 and 0.5.
    EXPECT_EQ(svg::numbers("1-2.5.5,3e1"), (std::vector<double>{1, -2.5, 0.5, 30}));
    EXPECT_FALSE(svg::numbers("1 inf"));
    EXPECT_FALSE(svg::numbers("1 nan"));

    // Each transform of a list applies within those before it: here the turn is about the moved origin.
    const auto matrix = svg::transform("translate(10 20), rotate(90) scale(2)");
    ASSERT_TRUE(matrix);
    // The point (1, 0) is scaled to (2, 0), turned to (0, 2) and moved to (10, 22).
    double x = 1, y = 0;
    cairo_matrix_transform_point(&*matrix, &x, &y);
    EXPECT_NEAR(x, 10, 1e-9);
    EXPECT_NEAR(y, 22, 1e-9);
    // The two further numbers name the centre of the turn, so a half turn about (5, 5) takes (0,
    // 0) to (10, 10).
    const auto turned = svg::transform("rotate(180 5 5)");
    x = 0, y = 0;
    cairo_matrix_transform_point(&*turned, &x, &y);
    EXPECT_NEAR(x, 10, 1e-9);
    EXPECT_NEAR(y, 10, 1e-9);
    for (const char* bad : {"translate(1", "spin(3)", "scale()", "matrix(1 2 3)"})
        EXPECT_FALSE(svg::transform(bad)) << bad;

    EXPECT_EQ(svg::reference("url(#a-b)"), "a-b");
    EXPECT_EQ(svg::reference("#x"), "x");
    EXPECT_FALSE(svg::reference("url(other.svg#x)"));
}

TEST(SvgPathTest, FollowsEveryCommandInItsShortestSpelling)
{
    // One path with the current point it must end on and the box around all it drew. For "m1 2l3
    // 4h5v-10" the points are (1, 2), (4, 6), (9, 6) and (9, -4), so the box runs from (1, -4) to
    // (9, 6).
    struct Case
    {
        const char* data;
        double endX, endY;
        double left, top, right, bottom;
    };
    const Case cases[] = {
        {"M1 2L10-5", 10, -5, 1, -5, 10, 2},
        {"m1 2l3 4h5v-10", 9, -4, 1, -4, 9, 6},
        {"M0 0H10V10H0Z", 0, 0, 0, 0, 10, 10},
        {"M0 0h10zl5 5", 5, 5, 0, 0, 10, 5},
        {"M0 0.5.5 1", 0.5, 1, 0, 0.5, 0.5, 1},
        // A move's further pairs are lines.
        {"M0 0 10 0 10 10", 10, 10, 0, 0, 10, 10},
        // Arc flags written without separators; a half circle of radius 5 above the line.
        {"M0 0a5 5 0 0110 0", 10, 0, 0, -5, 10, 0},
        {"M0 0A5 5 0 0 0 10 0", 10, 0, 0, 0, 10, 5},
        // Radii too small to reach grow until they do.
        {"M0 0A1 1 0 0 1 10 0", 10, 0, 0, -5, 10, 0},
        {"M0 0A0 5 0 0 1 10 0", 10, 0, 0, 0, 10, 0},
        // Smooth curves mirror the control point before them.
        {"M0 0Q5 10 10 0T20 0", 20, 0, 0, -5, 20, 5},
        {"M0 0C0 10 10 10 10 0S20 -10 20 0", 20, 0, 0, -7.5, 20, 7.5},
        // Drawn up to the first fault.
        {"M0 0L10 0L", 10, 0, 0, 0, 10, 0},
        {"M0 0L10 0X20 20", 10, 0, 0, 0, 10, 0},
        {"L10 10", 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Picture picture(1, 1);
        cairo_t* context = picture.context();
        svg::tracePath(context, c.data);
        // A path that starts without a move leaves no current point, and these zeros then stand as
        // its end.
        double x = 0, y = 0;
        if (cairo_has_current_point(context))
            cairo_get_current_point(context, &x, &y);
        EXPECT_NEAR(x, c.endX, 1e-6) << c.data;
        EXPECT_NEAR(y, c.endY, 1e-6) << c.data;
        double left = 0, top = 0, right = 0, bottom = 0;
        cairo_path_extents(context, &left, &top, &right, &bottom);
        EXPECT_NEAR(left, c.left, 0.01) << c.data;
        EXPECT_NEAR(top, c.top, 0.01) << c.data;
        EXPECT_NEAR(right, c.right, 0.01) << c.data;
        EXPECT_NEAR(bottom, c.bottom, 0.01) << c.data;
    }
}

TEST(SvgPainterTest, FitsTheViewBoxAndDrawsNothingOutsideTheViewport)
{
    // The red figure fills the left half of the view box. The half transparent blue one reaches
    // far beyond it on all sides, which shows where drawing is cut off.
    const auto paint = [](std::string_view fit, const Rect& viewport) {
        auto picture = std::make_unique<Picture>(40, 20);
        svg::paint(picture->context(),
                   fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10" {}>
                       <rect width="5" height="10" fill="#F00"/>
                       <rect x="-50" y="-50" width="100" height="100" fill="#00F" fill-opacity="0.5"/></svg>)svg",
                               fit),
                   viewport);
        return picture;
    };
    // Into 40 x 20, a 10 x 10 view box is scaled by 2 and centred across.
    const auto centred = paint("", {0, 0, 40, 20});
    // The scaled box is 20 wide and starts at x = 10, so red covers 10 to 20. Pixel 9 lies outside
    // the view box but inside the viewport and still gets the blue.
    EXPECT_EQ(centred->at(9, 10), 0x80000080U);
    // Half transparent blue over opaque red leaves about half of each, 0x7F red and 0x80 blue, at
    // full alpha.
    EXPECT_EQ(centred->at(11, 10), 0xFF7F0080U);
    EXPECT_EQ(centred->at(21, 10), 0x80000080U);
    // Without a kept ratio the scale across is 40 / 10 = 4, so red now ends at x = 20.
    const auto stretched = paint(R"svg(preserveAspectRatio="none")svg", {0, 0, 40, 20});
    EXPECT_EQ(stretched->at(19, 10), 0xFF7F0080U);
    EXPECT_EQ(stretched->at(21, 10), 0x80000080U);
    // This viewport covers columns 10 to 29, so columns 9 and 30 must stay empty although the blue
    // figure extends past both.
    const auto within = paint("", {10, 0, 20, 20});
    EXPECT_EQ(within->alphaAt(9, 10), 0);
    EXPECT_EQ(within->alphaAt(30, 10), 0);
}

TEST(SvgPainterTest, CopiesTakeOnTheStyleOfTheirUse)
{
    // The figure in defs is not drawn itself. Each copy resolves currentColor from the colour on
    // its own use element, and the third is named through xlink:href instead of href.
    Picture picture(30, 10);
    picture.paint(R"svg(<defs><rect id="r" width="10" height="10" fill="currentColor"/></defs>
        <use href="#r" color="#F00"/>
        <use href="#r" x="10" color="#0F0" fill-opacity="0.5"/>
        <g opacity="0.5"><use xlink:href="#r" x="20" color="#00F"/>
            <rect x="20" width="10" height="10" fill="#00F"/></g>)svg",
                  {0, 0, 30, 10});
    EXPECT_EQ(picture.at(5, 5), 0xFFFF0000U);
    EXPECT_NEAR(picture.alphaAt(15, 5), 128, 1);
    // A group's opacity applies once to what it holds, however much of it overlaps.
    EXPECT_NEAR(picture.alphaAt(25, 5), 128, 1);
}

TEST(SvgPainterTest, GradientsFitTheFigureEvenWhenTurned)
{
    const char* halo = R"svg(<radialGradient id="h"><stop offset="0" stop-color="#FFF"/>
        <stop offset="1" stop-color="#FFF" stop-opacity="0"/></radialGradient>
        <circle r="20" fill="url(#h)"/>)svg";
    // The turn is in radians, with 0 as the plain case. At 0.5 a box around the turned figure
    // would be about 1.36 times too wide and leave an alpha near 70 at the rim.
    for (const double turn : {0.0, 0.5, 1.2}) {
        cairo_matrix_t matrix;
        cairo_matrix_init_translate(&matrix, 25, 25);
        cairo_matrix_rotate(&matrix, turn);
        Picture picture(50, 50);
        picture.paint(halo, {-20, -20, 40, 40}, &matrix);
        EXPECT_GE(picture.alphaAt(25, 25), 240) << turn;
        // Near the rim the gradient has all but faded; a box taken around the turned circle would stretch it.
        EXPECT_LE(picture.alphaAt(25, 5), 16) << turn;
        EXPECT_LE(picture.alphaAt(44, 25), 16) << turn;
    }

    Picture linear(20, 10);
    linear.paint(R"svg(<linearGradient id="g" x2="0" y2="1"><stop stop-color="#000"/>
        <stop offset="100%" stop-color="#FFF"/></linearGradient>
        <rect width="20" height="10" fill="url(#g)"/>)svg",
                 {0, 0, 20, 10});
    // The pixel centres of the first and last row lie 5% and 95% down the gradient, so about 13
    // and 242 are expected. The colours are greys, so the lowest byte is enough.
    EXPECT_LT(linear.at(10, 0) & 0xFF, 20U);
    EXPECT_GT(linear.at(10, 9) & 0xFF, 235U);
    EXPECT_EQ(linear.at(0, 5), linear.at(19, 5)) << "a vertical gradient is the same across";
}

TEST(SvgPainterTest, ClipsAndMasksKeepOnlyTheirShapes)
{
    // The clips cut by shape: "left" keeps half a figure and "ends" joins two separate strips. The
    // mask cuts by brightness, with white keeping and black removing.
    Picture picture(40, 10);
    picture.paint(R"svg(<clipPath id="left"><rect width="5" height="10"/></clipPath>
        <clipPath id="ends"><rect width="2" height="10"/><rect x="8" width="2" height="10"/></clipPath>
        <mask id="fade" maskUnits="userSpaceOnUse" x="20" y="0" width="20" height="10">
            <rect x="20" width="10" height="10" fill="#FFF"/><rect x="30" width="10" height="10" fill="#000"/></mask>
        <rect width="10" height="10" fill="#F00" clip-path="url(#left)"/>
        <g clip-path="url(#ends)" transform="translate(10 0)"><rect width="10" height="10" fill="#0F0"/></g>
        <rect x="20" width="20" height="10" fill="#00F" mask="url(#fade)"/>)svg",
                  {0, 0, 40, 10});
    EXPECT_EQ(picture.at(2, 5), 0xFFFF0000U);
    EXPECT_EQ(picture.alphaAt(7, 5), 0);
    // The clip moves with the group's transform, so its strips lie at 10 to 12 and 18 to 20, and
    // the middle at 15 stays empty.
    EXPECT_EQ(picture.at(11, 5), 0xFF00FF00U);
    EXPECT_EQ(picture.alphaAt(15, 5), 0);
    EXPECT_EQ(picture.at(19, 5), 0xFF00FF00U);
    EXPECT_EQ(picture.at(25, 5), 0xFF0000FFU);
    EXPECT_EQ(picture.alphaAt(35, 5), 0);
}

TEST(SvgPainterTest, FaultsAreReportedAfterDrawingWhatCouldBe)
{
    Picture picture(10, 10);
    // The first text is not well-formed XML, and the second is but has another root element.
    EXPECT_THROW(svg::paint(picture.context(), "<svg", {0, 0, 10, 10}), Error);
    EXPECT_THROW(svg::paint(picture.context(), "<html/>", {0, 0, 10, 10}), Error);

    // A copy of itself, and copies that double at each level, end with an error instead of never.
    EXPECT_THROW(picture.paint(R"svg(<g id="a"><use href="#a"/></g>)svg", {0, 0, 10, 10}), Error);
    // Every level uses the one below it twice, so level 30 alone would draw 2^30 rectangles, over
    // a billion.
    std::string doubling = R"svg(<rect id="l0" width="1" height="1"/>)svg";
    for (int level = 1; level <= 30; ++level)
        doubling +=
            fmt::format(R"svg(<g id="l{0}"><use href="#l{1}"/><use href="#l{1}"/></g>)svg", level, level - 1);
    EXPECT_THROW(picture.paint(doubling, {0, 0, 10, 10}), Error);
    // The plain rectangle came before the copies, and its pixel shows that drawing done before the
    // error is kept.
    EXPECT_EQ(picture.alphaAt(0, 0), 255);

    // Values that cannot be read are ignored, and references to nothing paint nothing.
    Picture ignored(30, 10);
    ignored.paint(R"svg(<rect width="10" height="10" fill="#F00" stroke-width="wide" transform="spin(2)"/>
        <rect x="10" width="10" height="10" fill="url(#none)"/>
        <rect x="20" width="10" height="10" fill="url(#none) #0F0" clip-path="url(#none)"/>)svg",
                  {0, 0, 30, 10});
    // An unreadable stroke width or transform is dropped alone, and the figure keeps its fill and
    // its place.
    EXPECT_EQ(ignored.at(5, 5), 0xFFFF0000U);
    EXPECT_EQ(ignored.alphaAt(15, 5), 0);
    // The colour after the missing reference serves as the fallback, and a clip path that does not
    // exist clips nothing.
    EXPECT_EQ(ignored.at(25, 5), 0xFF00FF00U);
    // A cairo context keeps its first error, so this one check covers all the drawing above.
    EXPECT_EQ(cairo_status(ignored.context()), CAIRO_STATUS_SUCCESS);
}

} // namespace
} // namespace glisk
