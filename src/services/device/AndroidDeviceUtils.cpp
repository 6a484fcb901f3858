/*
 * Combines the display's present rotation with the orientation read at the first call to tell
 * whether the device is built upright or wide.
 */
#include "services/device/AndroidDeviceUtils.h"

#include "platform/device/DesktopPlugin.h"
#include "platform/device/PluginBridge.h"
#include "platform/objects/EngineState.h"

namespace {

struct FirstConfiguration {
    // Asked when the state is first created and kept from then on, while the rotation is asked
    // anew on each call.
    int orientation = PluginBridge::Call<int>(PluginClass::DISPLAY, "getOrientation");
};

}  // namespace

AndroidDeviceUtils::DefaultOrientation AndroidDeviceUtils::GetDeviceDefaultOrientation() {
    const int orientation = EngineState<FirstConfiguration>().orientation;
    switch (PluginBridge::Call<int>(PluginClass::DISPLAY, "getRotation")) {
        case ROTATION_0:
        case ROTATION_180: return orientation == ORIENTATION_LANDSCAPE ? LANDSCAPE : PORTRAIT;
        case ROTATION_90:
        // A quarter turn swaps the two shapes, so a portrait reading here means a device built for
        // landscape.
        case ROTATION_270: return orientation == ORIENTATION_PORTRAIT ? LANDSCAPE : PORTRAIT;
        default: return PORTRAIT;
    }
}
