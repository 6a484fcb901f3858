#pragma once

// The kind of device that the layout is made for.
class Device {
public:
    static bool iPhoneX() { return false; }
    static bool IsAndroid() { return true; }
    static bool IsIPhone() { return false; }

    // The plug-in is asked until it has answered once.
    static bool IsTablet();
};
