/*
 * Checks bitmap pixels after setting, drawing, filtering and decoding them, with expected values
 * small enough to work out by hand. Pixels are 32-bit numbers with alpha in the top byte and
 * straight colours below it. Most tests start from a tiny picture, apply one operation and read
 * back single pixels or a row of alphas.
 */
#include "runtime/graphics/BitmapData.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/display/Shape.hpp"
#include "support/RuntimeTest.hpp"

namespace glisk {
namespace {

using namespace std::string_view_literals;
using BitmapDataTest = RuntimeTest;

/// 8 x 6 pixels of #C8285A.
constexpr auto JPEG =
    "\xFF\xD8\xFF\xE0\x00\x10\x4A\x46\x49\x46\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00\xFF\xDB\x00\x43\x00"
    "\x03\x02\x02\x03\x02\x02\x03\x03\x03\x03\x04\x03\x03\x04\x05\x08\x05\x05\x04\x04\x05\x0A\x07\x07\x06"
    "\x08\x0C\x0A\x0C\x0C\x0B\x0A\x0B\x0B\x0D\x0E\x12\x10\x0D\x0E\x11\x0E\x0B\x0B\x10\x16\x10\x11\x13\x14"
    "\x15\x15\x15\x0C\x0F\x17\x18\x16\x14\x18\x12\x14\x15\x14\xFF\xDB\x00\x43\x01\x03\x04\x04\x05\x04\x05"
    "\x09\x05\x05\x09\x14\x0D\x0B\x0D\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14"
    "\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14"
    "\x14\x14\x14\x14\x14\x14\x14\x14\xFF\xC0\x00\x11\x08\x00\x06\x00\x08\x03\x01\x11\x00\x02\x11\x01\x03"
    "\x11\x01\xFF\xC4\x00\x14\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x07\xFF"
    "\xC4\x00\x14\x10\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xFF\xC4\x00\x15"
    "\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x03\x08\xFF\xC4\x00\x14\x11\x01"
    "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xFF\xDA\x00\x0C\x03\x01\x00\x02\x11"
    "\x03\x11\x00\x3F\x00\x24\x12\xCB\x7F\xFF\xD9"sv;

// Walks from the first pixel by the stride, so one helper reads rows with {1, 0} and columns with
// {0, 1}.
std::vector<int> alphas(const BitmapData& picture, Point from, Point stride, int count)
{
    std::vector<int> found;
    for (int i = 0; i < count; ++i) {
        const auto pixel = picture.getPixel32(static_cast<int>(from.x + i * stride.x),
                                              static_cast<int>(from.y + i * stride.y));
        found.push_back(static_cast<int>(pixel >> 24));
    }
    return found;
}

TEST_F(BitmapDataTest, KeepsPixelsAndRefusesAbsurdSizes)
{
    BitmapData clear(20, 10, true, 0);
    EXPECT_TRUE(clear.visibleBounds().isEmpty());
    clear.setPixel32(3, 2, 0x80FF0000);
    // The rectangle reaches far beyond the right edge and is cut to columns 15 to 19 and rows 5
    // and 6. Together with the pixel at 3, 2 that makes visible bounds 17 wide and 5 high. The
    // write at -1 is ignored.
    clear.fillRect({15, 5, 100, 2}, 0xFF00FF00);
    clear.setPixel32(-1, 0, 0xFFFFFFFF);
    EXPECT_EQ(clear.getPixel32(3, 2), 0x80FF0000);
    EXPECT_EQ(clear.visibleBounds(), (Rect{3, 2, 17, 5}));

    const auto copy = clear.clone();
    EXPECT_TRUE(copy->samePixels(clear));
    copy->setPixel32(19, 9, 0x01000000);
    EXPECT_FALSE(copy->samePixels(clear));
    // A bitmap without transparency forces alpha to FF, whatever the colour passed in says.
    EXPECT_EQ(BitmapData(1, 1, false, 0x00123456).getPixel32(0, 0), 0xFF123456);

    EXPECT_THROW(BitmapData(0, 5), Error);
    EXPECT_THROW(BitmapData(30000, 30000), Error);
}

TEST_F(BitmapDataTest, DrawsASubtreeExactlyWithTheArgumentsInPlaceOfItsOwnLook)
{
    const auto source = make<Sprite>();
    source->addChild(make<Shape>(Drawing::rectangle({0, 0, 2, 2}, 0xFFFF0000)));
    source->setPosition({50, 50});
    source->setAlpha(0.1);
    source->setVisible(false);

    BitmapData picture(10, 10, true, 0);
    // The source's own position, alpha and invisibility are ignored. The matrix doubles the 2 by 2
    // square and shifts it by 1.5, so it covers 1.5 to 5.5: columns 1 and 5 are half covered and
    // get 128. The green offset turns red into yellow.
    picture.draw(*source, {2, 0, 0, 2, 1.5, 0}, {.greenOffset = 255});
    EXPECT_EQ(alphas(picture, {0, 1}, {1, 0}, 7), (std::vector{0, 128, 255, 255, 255, 128, 0}));
    EXPECT_EQ(picture.getPixel32(3, 3), 0xFFFFFF00);
}

TEST_F(BitmapDataTest, CanBeDrawnOnItself)
{
    const auto picture = make<BitmapData>(1, 4, false, 0);
    picture->setPixel32(0, 0, 0xFFFFFF);
    // Each draw must read the picture as it was before the draw. White moves down one row at a
    // time, to row 1 and then to row 2; reading rows already written would smear it to row 3.
    picture->draw(*make<Bitmap>(picture), Matrix::translation(0, 1));
    picture->draw(*picture, Matrix::translation(0, 1));
    EXPECT_EQ(picture->getPixel32(0, 2), 0xFFFFFFFF);
    EXPECT_EQ(picture->getPixel32(0, 3), 0xFF000000);
}

TEST_F(BitmapDataTest, BlursEachAxisByItsOwnWidthWithinTheFilterRectangle)
{
    const struct
    {
        BlurFilter blur;
        std::vector<int> across;
        // One opaque pixel is spread out. Width 3 gives 255 / 3 = 85 on three pixels, while widths
        // 0 and 1 leave an axis alone. Width 4 gives 64 with half weight, 32, at both ends. Two
        // passes of width 3 weigh 1, 2, 3, 2, 1 ninths: 28, 57, 85, 57, 28.
        std::vector<int> down;
    } cases[] = {
        {{3, 0}, {0, 0, 85, 85, 85, 0, 0}, {0, 0, 0, 85, 0, 0, 0}},
        {{1, 4}, {0, 0, 0, 64, 0, 0, 0}, {0, 32, 64, 64, 64, 32, 0}},
        {{3, 0, 2}, {0, 28, 57, 85, 57, 28, 0}, {0, 0, 0, 85, 0, 0, 0}},
    };
    for (const auto& [blur, across, down] : cases) {
        BitmapData dot(7, 7, true, 0);
        dot.setPixel32(3, 3, 0xFFFFFFFF);
        dot.applyFilter(blur);
        EXPECT_EQ(alphas(dot, {0, 3}, {1, 0}, 7), across);
        EXPECT_EQ(alphas(dot, {3, 0}, {0, 1}, 7), down);
        // The blurred dot must fill exactly the area that filterRect() predicts for one pixel.
        EXPECT_EQ(dot.visibleBounds(), filterRect(blur, {3, 3, 1, 1}));
    }

    BitmapData opaque(5, 4, false, 0x336699);
    opaque.applyFilter(BlurFilter{50, 50, 3});
    EXPECT_TRUE(opaque.samePixels(BitmapData(5, 4, false, 0x336699))) << "its edges do not darken";
}

TEST_F(BitmapDataTest, ColourMatrixWorksOnStraightColoursAndClamps)
{
    BitmapData picture(2, 1, true, 0xFF204080);
    picture.setPixel32(1, 0, 0x33FF0000);
    // Red becomes three times blue, green becomes red, blue becomes green less 100, and alpha
    // doubles. For 20, 40, 80 that is 384, 32 and -36, clamped to FF, 20 and 00. In the second
    // pixel red counts as 255 despite the alpha of 33; a premultiplied value would give a green of
    // only 33.
    picture.applyFilter(ColorMatrixFilter{{0, 0, 3, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, -100, 0, 0, 0, 2, 0}});
    EXPECT_EQ(picture.getPixel32(0, 0), 0xFFFF2000);
    EXPECT_EQ(picture.getPixel32(1, 0), 0x6600FF00U);
}

TEST_F(BitmapDataTest, ReadsPicturesAndRefusesDamagedOnes)
{
    BitmapData picture(3, 2, true, 0xFF102030);
    picture.setPixel32(1, 1, 0x80FF0000);
    const std::string png = picture.encodePng();
    EXPECT_TRUE(BitmapData::decode(png)->samePixels(picture));

    const auto photo = BitmapData::decode(JPEG);
    EXPECT_EQ(photo->rect(), (Rect{0, 0, 8, 6}));
    // JPEG is lossy, hence the tolerance of 2. The shift by 16 leaves alpha and red together, so
    // this also requires an opaque pixel.
    EXPECT_NEAR(photo->getPixel32(4, 4) >> 16, 0xFFC8, 2);
    EXPECT_NEAR(photo->getPixel32(4, 4) & 0xFF, 0x5A, 2);

    // A bitmap 5000 wide can be made and encoded, but decoding it is refused.
    const std::string tooWide = BitmapData(5000, 1).encodePng();
    // The PNG signature and header chunk take 33 bytes, so the cuts at 18 and 45 fall inside the
    // header and after it. The last JPEG lacks just its final six bytes and must still be refused,
    // not returned half read.
    for (const std::string_view bad :
         {""sv, "GIF89a"sv, std::string_view(png).substr(0, 18), std::string_view(png).substr(0, 45),
          std::string_view(tooWide), JPEG.substr(0, 40), JPEG.substr(0, JPEG.size() - 6)})
        EXPECT_THROW(BitmapData::decode(bad), Error) << bad.size();
}

} // namespace
} // namespace glisk
