#pragma once

namespace glisk {

/// A level on its way to a target, by one step a frame. Levels are fractions.
struct Fade
{
    double target = 0;
    double step = 0;
    bool rising = true;

    /// The level one frame later: exactly the target, once it is reached or passed.
    double next(double level) const
    {
        // Fifty steps of 0.02 must make 1, whatever their sum rounds to.
        constexpr double TOLERANCE = 1e-9;
        const double moved = rising ? level + step : level - step;
        const double left = rising ? target - moved : moved - target;
        return left <= TOLERANCE ? target : moved;
    }
};

} // namespace glisk
