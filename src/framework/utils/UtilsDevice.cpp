/*
 * Classifies the device by searching the system and manufacturer texts that the runtime reports,
 * and by one table of models. The model is looked up by screen width on a desktop and by the code
 * in the system text elsewhere.
 */
#include "framework/utils/UtilsDevice.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/core/Text.hpp"

#include <algorithm>

namespace glisk {

namespace {

struct Model
{
    UtilsDevice::DeviceType type;
    std::string_view code;
    /// The width by which a desktop passes for it.
    std::optional<int> screenWidth;
};

constexpr Model MODELS[] = {
    {UtilsDevice::IPHONE_3GS, "iPhone2", 640},
    {UtilsDevice::IPHONE_4, "iPhone3", 960},
    {UtilsDevice::IPHONE_4S, "iPhone4"},
    {UtilsDevice::IPHONE_5, "iPhone5", 1136},
    {UtilsDevice::IPAD1, "iPad1"},
    {UtilsDevice::IPAD2, "iPad2", 1024},
    {UtilsDevice::IPAD3, "iPad3", 2048},
};

/// "iPhone5" for a system that ends in "iPhone5,2".
std::string modelCode(std::string_view os)
{
    // Takes the last word and cuts it at the comma. A last word without a comma yields "iPhone3",
    // which the table maps to IPHONE_4.
    const auto pieces = text::split(text::split(os, " ").back(), ",");
    return pieces.size() > 1 ? pieces.front() : "iPhone3";
}

} // namespace

bool UtilsDevice::isDestktop()
{
    const std::string& os = runtime().device().os;
    return text::contains(os, "Windows") || text::contains(os, "Mac OS");
}

bool UtilsDevice::isiOS()
{
    return text::contains(runtime().device().manufacturer, "iOS");
}

bool UtilsDevice::isAccelerometerEnabled()
{
    return runtime().device().hasAccelerometer;
}

UtilsDevice::DeviceType UtilsDevice::getDeviceType()
{
    // Widths must match exactly, so 1136 gives IPHONE_5 and 1000 gives DEVICE_UNKNOWN. Models
    // without a width can't be matched by a number.
    const auto found = isDestktop()
                           ? std::ranges::find(MODELS, runtime().settings().screenWidth, &Model::screenWidth)
                           : std::ranges::find(MODELS, modelCode(runtime().device().os), &Model::code);
    return found != std::end(MODELS) ? found->type : DEVICE_UNKNOWN;
}

} // namespace glisk
