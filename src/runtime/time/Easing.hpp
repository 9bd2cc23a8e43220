#pragma once

#include <optional>
#include <string_view>

namespace glisk {

enum class Ease
{
    Linear,
    In,
    Out,
    InOut,
    Sine,
    BackIn,
    BackOut,
    ElasticOut,
    ElasticInOut,
    BounceOut,
    Hold
};

/// How far along a motion is when `t` (0 to 1) of its time has passed.
double ease(Ease curve, double t);

/// The curve by the name it has in symbol libraries.
std::optional<Ease> easeNamed(std::string_view name);

} // namespace glisk
