#pragma once

namespace glisk {

/// Easing curves, at time `t` of `d`, from `b` and changing by `c`. The exponential ones only approach their
/// ends.
class MathLib
{
public:
    MathLib() = delete;

    static double easeInExpo(double t, double b, double c, double d);
    static double easeInOutExpo(double t, double b, double c, double d);
    static double easeOutExpo(double t, double b, double c, double d);
    static double easeOutSine(double t, double b, double c, double d);
    static double easeInOutSine(double t, double b, double c, double d);
    static double easeInOutQuint(double t, double b, double c, double d);

    /// From `min` to `max` - 1.
    static int rand(int min, int max);
};

} // namespace glisk
