#pragma once

namespace glisk {

/// What kind of device the runtime's facts describe.
class UtilsDevice
{
public:
    enum DeviceType
    {
        DEVICE_UNKNOWN = -1,
        IPHONE_3GS,
        IPHONE_4,
        IPHONE_4S,
        IPHONE_5,
        IPAD1,
        IPAD2,
        IPAD3
    };

    UtilsDevice() = delete;

    static bool isDestktop();
    static bool isiOS();
    /// Every device that is neither a desktop nor iOS, BlackBerry included.
    static bool isAndroid() { return !isDestktop() && !isiOS(); }
    static bool isAccelerometerEnabled();

    /// A desktop passes for the model that has its screen's width.
    static DeviceType getDeviceType();

    static bool isiPad() { return isiPad1() || isiPad2() || isiPad3(); }
    static bool isiPad1() { return getDeviceType() == IPAD1; }
    static bool isiPad2() { return getDeviceType() == IPAD2; }
    static bool isiPad3() { return getDeviceType() == IPAD3; }
    static bool isiPhone() { return isiPhone3() || isiPhone4() || isiPhone5(); }
    static bool isiPhone3() { return getDeviceType() == IPHONE_3GS; }
    static bool isiPhone4() { return getDeviceType() == IPHONE_4 || getDeviceType() == IPHONE_4S; }
    static bool isiPhone5() { return getDeviceType() == IPHONE_5; }
};

} // namespace glisk
