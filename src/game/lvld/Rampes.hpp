#pragma once

#include "runtime/core/Geometry.hpp"

#include <array>

namespace glisk {

class Class;

/// The level table.
class Rampes
{
public:
    static constexpr int NB_LEVELS = 15;
    static constexpr int RAMPS_PER_LEVEL = 3;
    static constexpr int TRICKS_PER_RAMP = 5;
    static constexpr int NB_TYPES = 3;

    struct Entry
    {
        /// From 1 to 3: the higher, the longer the jump.
        int type;
        /// Ids of Figures::tricks, in the order they come. After the last comes the first again.
        std::array<int, TRICKS_PER_RAMP> tricks;
    };
    using Level = std::array<Entry, RAMPS_PER_LEVEL>;

    Rampes() = delete;

    /// The tricks that each level asks for.
    static constexpr std::array<int, NB_LEVELS> extPlay{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    static const std::array<Level, NB_LEVELS> ramps;

    /// Where every ramp starts, in the foreground layer.
    static constexpr double rampX = 560;
    static constexpr double rampY = 310;

    /// The drawing of a type: a Rampe.
    static const Class& getClass(int type);
    /// The tricks completed in the current jump.
    static int& nbFig();
};

} // namespace glisk
