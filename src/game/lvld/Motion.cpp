/*
 * Turns distance into movement up and to the left, and milliseconds into frames.
 */
#include "game/lvld/Motion.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/core/Numbers.hpp"
#include "runtime/display/Stage.hpp"

namespace glisk {

Point slidUphill(Point position, double distance)
{
    constexpr double SLOPE_COS = 0.8660254037844387;
    constexpr double SLOPE_SIN = 0.5;
    // A distance of 10 moves the point by about -8.66 in x and -5 in y.
    return {position.x - SLOPE_COS * distance, position.y - SLOPE_SIN * distance};
}

int framesIn(int millis)
{
    // At 25 frames a second a frame is 40 ms, so 500 ms gives 12.
    return toInt(millis / (1000 / runtime().stage().frameRate()));
}

} // namespace glisk
