#pragma once

#include "game/lvld/Landing.hpp"

#include <string_view>

namespace glisk {

struct Trick
{
    /// Names both its chain of dots and the rider's animation.
    std::string_view look;
    std::string_view name;
    int points;
    /// A digit for each dot: the landing when that dot is the next to pass at touchdown.
    std::string_view spec;

    int nbDots() const { return static_cast<int>(spec.size()); }
    Landing landingAt(int dot) const { return static_cast<Landing>(spec.at(dot) - '0'); }
};

} // namespace glisk
