/*
 * Evaluates easing formulas and draws random integers; the curves need a nonzero d and don't clamp
 * t.
 */
#include "game/lvld/MathLib.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/core/Numbers.hpp"
#include "runtime/core/Random.hpp"

#include <cmath>
#include <numbers>

namespace glisk {

using std::numbers::pi;

double MathLib::easeInExpo(double t, double b, double c, double d)
{
    // At t = 0 this gives b + c / 1024 rather than b; at t = d it gives b + c.
    return c * std::exp2(10 * (t / d - 1)) + b;
}

double MathLib::easeInOutExpo(double t, double b, double c, double d)
{
    // u runs from 0 to 2, and both halves give c / 2 + b where they meet at 1.
    const double u = t / (d / 2);
    return c / 2 * (u < 1 ? std::exp2(10 * (u - 1)) : 2 - std::exp2(-10 * (u - 1))) + b;
}

double MathLib::easeOutExpo(double t, double b, double c, double d)
{
    return c * (1 - std::exp2(-10 * t / d)) + b;
}

double MathLib::easeOutSine(double t, double b, double c, double d)
{
    return c * std::sin(t / d * pi / 2) + b;
}

double MathLib::easeInOutSine(double t, double b, double c, double d)
{
    return -c / 2 * (std::cos(pi * t / d) - 1) + b;
}

double MathLib::easeInOutQuint(double t, double b, double c, double d)
{
    const double u = t / (d / 2);
    return c / 2 * (u < 1 ? std::pow(u, 5) : std::pow(u - 2, 5) + 2) + b;
}

int MathLib::rand(int min, int max)
{
    // A draw of 0.5 makes rand(0, 1000) give 500.
    return toInt(std::floor(runtime().random().next() * (max - min))) + min;
}

} // namespace glisk
