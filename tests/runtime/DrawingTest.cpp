#include "runtime/display/Shape.hpp"
#include "runtime/graphics/BitmapData.hpp"
#include "support/RuntimeTest.hpp"

namespace glisk {
namespace {

using DrawingTest = RuntimeTest;

TEST_F(DrawingTest, ATranslucentLayerCanBeDrawnTurnedAndMirrored)
{
    loadSymbols(R"(<symbol class="S"><shape box="-5 -10 45 20">
        <g opacity="0.5"><rect x="20" y="-10" width="20" height="20" fill="#000"/></g></shape></symbol>)");
    const auto symbol = show("S");
    for (const Matrix& turn :
         {Matrix{0, 1, -1, 0}, Matrix{-1, 0, 0, 1}, Matrix{-0.7, 0.7, -0.7, -0.7}, Matrix{0, -1, 1, 0}}) {
        const Matrix matrix = turn.then(Matrix::translation(50, 50));
        const auto picture = make<BitmapData>(100, 100, true, 0);
        picture->draw(*symbol, matrix);
        const Point inked = matrix.apply(Point{30, 0});
        EXPECT_NEAR(picture->getPixel32(int(inked.x), int(inked.y)) >> 24, 128, 1);
        EXPECT_EQ(picture->getPixel32(50, 50), 0U);
    }
}

} // namespace
} // namespace glisk
