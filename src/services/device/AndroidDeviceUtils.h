#pragma once

// Works out which way up the device is built, from how its display is turned and what shape that gave at first.
class AndroidDeviceUtils {
public:
    // As the device reports them.
    enum Orientation { ORIENTATION_UNDEFINED, ORIENTATION_PORTRAIT, ORIENTATION_LANDSCAPE };
    enum Rotation { ROTATION_0, ROTATION_90, ROTATION_180, ROTATION_270 };

    enum DefaultOrientation { PORTRAIT, PORTRAIT_UPSIDEDOWN, LANDSCAPE, LANDSCAPE_LEFT };

    // PORTRAIT or LANDSCAPE.
    static DefaultOrientation GetDeviceDefaultOrientation();
    static bool IsTablet() { return GetDeviceDefaultOrientation() == LANDSCAPE; }
};
