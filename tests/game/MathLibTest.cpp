/*
 * Checks the easing curves at four moments against known values, and the random integers at both
 * ends of their range.
 */
#include "game/lvld/MathLib.hpp"

#include "runtime/core/Random.hpp"
#include "support/RuntimeTest.hpp"

namespace glisk {
namespace {

using MathLibTest = RuntimeTest;

TEST_F(MathLibTest, CurvesGoFromTenToAHundredAndTen)
{
    const struct
    {
        double (*curve)(double, double, double, double);
        /// At the start, after a quarter, after three quarters, and at the end.
        std::array<double, 4> values;
    } cases[]{
        {MathLib::easeInExpo, {10.098, 10.552, 27.678, 110}},
        {MathLib::easeOutExpo, {10, 92.322, 109.448, 109.902}},
        {MathLib::easeInOutExpo, {10.049, 11.563, 108.438, 109.951}},
        {MathLib::easeOutSine, {10, 48.268, 102.388, 110}},
        {MathLib::easeInOutSine, {10, 24.645, 95.355, 110}},
        {MathLib::easeInOutQuint, {10, 11.563, 108.438, 110}},
    };
    // Of a duration of 8. The exponential curves may miss an end slightly: easeInExpo starts at 10
    // + 100 / 1024, about 10.098.
    constexpr std::array TIMES{0, 2, 6, 8};
    for (const auto& each : cases) {
        for (std::size_t i = 0; i < TIMES.size(); ++i)
            EXPECT_NEAR(each.curve(TIMES[i], 10, 100, 8), each.values[i], 0.001) << "curve " << &each - cases;
    }
}

TEST_F(MathLibTest, RandNeverReachesItsUpperBound)
{
    // From -3 up to 4 there are seven values; 0.999999 * 7 is cut to 6, and -3 + 6 is 3.
    runtime().random().force({0, 0.999999});
    EXPECT_EQ(MathLib::rand(-3, 4), -3);
    EXPECT_EQ(MathLib::rand(-3, 4), 3);
}

} // namespace
} // namespace glisk
