#pragma once

#include "platform/net/Reachability.h"

namespace vek {

// What the device says of its connection; no server is asked.
struct NetworkUtil {
    static bool HasNetworkConnection() { return IsNetworkReachable(); }
};

}  // namespace vek
