/*
 * Asks the plug-in whether the device is a tablet and remembers the answer.
 */
#include "services/device/Device.h"

#include <optional>

#include "foundation/util/Logger.h"
#include "platform/objects/EngineState.h"
#include "services/device/UtilsAndroid.h"

namespace {

struct Answers {
    std::optional<bool> isTablet;
};

}  // namespace

bool Device::IsTablet() {
    std::optional<bool>& isTablet = EngineState<Answers>().isTablet;
    // An empty value means not yet asked, which a plain false could not tell from a phone.
    if (!isTablet) {
        isTablet = UtilsAndroid::IsTablet();
        Logger::DebugFormat("Device Detected: IsTablet ? {0}", *isTablet);
    }
    return *isTablet;
}
