/*
 * Chooses the facts that an application is told for one kind of device. The phones share a
 * template and differ in system and manufacturer; the desktop is an installed application as well,
 * and the remaining case describes a web page. What is not set here, such as the language, keeps
 * its default from the struct.
 */
#include "runtime/DeviceFacts.hpp"

namespace glisk {

DeviceFacts DeviceFacts::of(DeviceKind kind)
{
    // Phones count as "Desktop" players because the application is installed there, not shown in a
    // page.
    const auto phone = [kind](const char* os, const char* manufacturer) {
        return DeviceFacts{.kind = kind,
                           .os = os,
                           .manufacturer = manufacturer,
                           .playerType = "Desktop",
                           .cpuArchitecture = "ARM",
                           .url = "app:/glisk",
                           .domain = "app#glisk",
                           .hasAccelerometer = true};
    };
    switch (kind) {
    case DeviceKind::Android:
        return phone("Linux 5.10", "Android Linux");
    case DeviceKind::Ios:
        return phone("iPhone OS 6.1 iPhone5,2", "Glisk iOS");
    case DeviceKind::BlackBerry:
        return phone("BlackBerry 10", "QNX");
    case DeviceKind::Desktop:
        return {.kind = kind,
                .os = "Windows 10",
                .manufacturer = "Glisk Windows",
                .playerType = "Desktop",
                .cpuArchitecture = "x86",
                .url = "app:/glisk",
                .domain = "app#glisk"};
    // Browser arrives here, as would a kind added without a case of its own.
    default:
        return {.kind = kind,
                .os = "Linux 5.10",
                .manufacturer = "Glisk Linux",
                .playerType = "PlugIn",
                .cpuArchitecture = "x86",
                .url = "https://games.example.com/glisk/",
                .domain = "games.example.com"};
    }
}

} // namespace glisk
