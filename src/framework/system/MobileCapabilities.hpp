#pragma once

#include <string>

namespace glisk {

/// The device record, filled once by the launch.
class MobileCapabilities
{
public:
    MobileCapabilities() = delete;

    static void setResolution(int x, int y);
    static void setOS(std::string os);
    static void setScale(double scale);

    /// The full screen, in pixels.
    static int screenResolutionX();
    static int screenResolutionY();
    /// The game's uniform scale; not a number when the launch does not scale.
    static double scale();
    /// "iOs", "Android" or "RIM".
    static const std::string& os();
};

} // namespace glisk
