#pragma once

#include "runtime/core/Geometry.hpp"

namespace glisk {

/// Where something on the 30-degree slope is once the rider has gone `distance` further down it.
Point slidUphill(Point position, double distance);

/// The whole frames that fit into a time, at the stage's frame rate.
int framesIn(int millis);

} // namespace glisk
