#pragma once

namespace glisk {

/// A channel's volume, and how much of each side of the sound goes to each speaker. All are fractions.
struct SoundTransform
{
    double volume = 1;
    double leftToLeft = 1;
    double leftToRight = 0;
    double rightToLeft = 0;
    double rightToRight = 1;
};

} // namespace glisk
