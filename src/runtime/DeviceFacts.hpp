#pragma once

#include <string>

namespace glisk {

enum class DeviceKind
{
    Android,
    Ios,
    BlackBerry,
    Desktop,
    Browser
};

/// What the application is told about the device and the player that runs it.
struct DeviceFacts
{
    static DeviceFacts of(DeviceKind kind);

    DeviceKind kind = DeviceKind::Android;
    std::string os;
    std::string manufacturer;
    /// "Desktop" for an installed application, "PlugIn" in a web page; also "StandAlone" or "External".
    std::string playerType;
    std::string cpuArchitecture;
    std::string language = "en";
    /// Where the application was loaded from, and that address's domain.
    std::string url;
    std::string domain;
    bool hasAccelerometer = false;
    bool isDebugBuild = false;
};

} // namespace glisk
