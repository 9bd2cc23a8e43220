/*
 * Holds one device record in the runtime's state, which the setters fill and the getters read back
 * unchecked.
 */
#include "framework/system/MobileCapabilities.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/core/Log.hpp"

#include <limits>

namespace glisk {
namespace {

struct DeviceRecord
{
    // Both sizes read as 0 until setResolution() has run.
    int resolutionX = 0;
    int resolutionY = 0;
    // Not a number compares unequal even to itself, so test the scale with std::isnan().
    double scale = std::numeric_limits<double>::quiet_NaN();
    std::string os;
};

DeviceRecord& record()
{
    return runtime().state<DeviceRecord>();
}

} // namespace

void MobileCapabilities::setResolution(int x, int y)
{
    record().resolutionX = x;
    record().resolutionY = y;
    Log::trace("MobileCapabilities::setResolution:{}:{}", x, y);
}

void MobileCapabilities::setOS(std::string os)
{
    record().os = std::move(os);
}

void MobileCapabilities::setScale(double scale)
{
    record().scale = scale;
}

int MobileCapabilities::screenResolutionX()
{
    return record().resolutionX;
}

int MobileCapabilities::screenResolutionY()
{
    return record().resolutionY;
}

double MobileCapabilities::scale()
{
    Log::trace("MobileCapabilities::scale:{}", record().scale);
    return record().scale;
}

const std::string& MobileCapabilities::os()
{
    // The reference points into the shared record, so a later setOS() changes what its holder
    // sees.
    return record().os;
}

} // namespace glisk
