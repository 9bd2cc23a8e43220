/*
 * Turns the share of time that has passed into the share of a motion that is done, and finds
 * curves by name. ease() settles both ends itself, so the formulas need not meet 0 and 1 exactly,
 * and between the ends some of them leave that range on purpose.
 */
#include "runtime/time/Easing.hpp"

#include <cmath>
#include <numbers>
#include <utility>

namespace glisk {
namespace {

double backIn(double t)
{
    constexpr double OVERSHOOT = 1.70158;
    // Negative until t is about 0.63, so the motion first backs away: at 0.5 it is about -0.088.
    return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

double elasticOut(double t, double period = 0.3)
{
    return 1 - std::exp2(-10 * t) * std::cos(2 * std::numbers::pi * t / period);
}

double elasticInOut(double t)
{
    constexpr double PERIOD = 0.45;
    // Two half-size copies of elasticOut(), the first run backwards, which meet at 0.5.
    return t < 0.5 ? (1 - elasticOut(1 - 2 * t, PERIOD)) / 2 : (1 + elasticOut(2 * t - 1, PERIOD)) / 2;
}

/// A fall and three rebounds, each half as long as the one before.
double bounceOut(double t)
{
    double time = t * 2.75;
    double halfWidth = 1;
    // `time` is measured from the middle of the current arc, and the next middle lies 1.5
    // half-widths on. For t = 0.5, 1.375 becomes -0.125 with half-width 0.5, giving 1 - 0.25 +
    // 0.015625 = 0.765625.
    while (time > halfWidth && halfWidth > 0.125) {
        time -= halfWidth * 1.5;
        halfWidth /= 2;
    }
    return 1 - halfWidth * halfWidth + time * time;
}

} // namespace

double ease(Ease curve, double t)
{
    // Without this, elasticOut() would end near 1.0005, and Hold would never jump to 1.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    switch (curve) {
    case Ease::In:
        return t * t;
    case Ease::Out:
        return t * (2 - t);
    case Ease::InOut:
        return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::Sine:
        return (1 - std::cos(std::numbers::pi * t)) / 2;
    case Ease::BackIn:
        return backIn(t);
    case Ease::BackOut:
        return 1 - backIn(1 - t);
    case Ease::ElasticOut:
        return elasticOut(t);
    case Ease::ElasticInOut:
        return elasticInOut(t);
    case Ease::BounceOut:
        return bounceOut(t);
    case Ease::Hold:
        return 0;
    default:
        return t;
    }
}

std::optional<Ease> easeNamed(std::string_view name)
{
    constexpr std::pair<std::string_view, Ease> NAMES[] = {{"linear", Ease::Linear},
                                                           {"in", Ease::In},
                                                           {"out", Ease::Out},
                                                           {"inOut", Ease::InOut},
                                                           {"sine", Ease::Sine},
                                                           {"backIn", Ease::BackIn},
                                                           {"backOut", Ease::BackOut},
                                                           {"elasticOut", Ease::ElasticOut},
                                                           {"elasticInOut", Ease::ElasticInOut},
                                                           {"bounceOut", Ease::BounceOut},
                                                           {"hold", Ease::Hold}};
    // Names must match exactly, letter case included.
    for (const auto& [known, curve] : NAMES) {
        if (known == name)
            return curve;
    }
    return std::nullopt;
}

} // namespace glisk
