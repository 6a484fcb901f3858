/*
 * Asks uname or the graphics driver's file under /sys anew at each call; the identifier alone is
 * drawn once and then read back from the preferences.
 */
#include "platform/device/DeviceFacts.h"

#include <fstream>
#include <random>

#include <fmt/core.h>
#include <sys/utsname.h>

#include "platform/device/Preferences.h"
#include "platform/objects/Engine.h"
#include "platform/objects/Random.h"

namespace {

constexpr std::string_view ID_KEY = "DeviceUniqueIdentifier";

utsname System() {
    utsname system{};
    uname(&system);
    return system;
}

// Never from the game's generator, whose sequence the rules depend on.
std::string DrawId() {
    std::random_device entropy;
    // An isolated run starts from its seed instead of entropy. The cast comes before the shift,
    // since a 32-bit value cannot be shifted by 32.
    RandomStream stream(Engine::Options().isolated ? Engine::Options().seed : uint64_t(entropy()) << 32 | entropy());
    // Drawn in its own statement, because the order in which arguments are evaluated is not fixed.
    const uint64_t first = stream.Bits();
    return fmt::format("{:016x}{:016x}", first, stream.Bits());
}

}  // namespace

std::string DeviceFacts::UniqueId() {
    if (Preferences::GetString(ID_KEY).empty()) Preferences::SetString(ID_KEY, DrawId());
    return Preferences::GetString(ID_KEY);
}

std::string DeviceFacts::OperatingSystem() {
    const utsname system = System();
    return fmt::format("{} {}", system.sysname, system.release);
}

std::string DeviceFacts::Model() {
    const utsname system = System();
    return fmt::format("{} {}", system.sysname, system.machine);
}

std::string DeviceFacts::Name() {
    return System().nodename;
}

int DeviceFacts::GraphicsMemory() {
    // Stays 0 when the file cannot be opened; 8589934592 bytes give 8192.
    int64_t bytes = 0;
    std::ifstream("/sys/class/drm/card0/device/mem_info_vram_total") >> bytes;
    return int(bytes >> 20);
}
