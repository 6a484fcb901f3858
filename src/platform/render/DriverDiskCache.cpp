/*
 * Works out where Mesa would keep its shader cache and how much room that disk has, and turns the
 * cache off through the environment when there is less than LEAST_ROOM. The constructor sets the
 * variable, and the destructor removes it only if this object was the one to set it.
 */
#include "platform/render/DriverDiskCache.h"

#include <cstdlib>
#include <optional>
#include <vector>

#include <pwd.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

constexpr const char* DISABLE = "MESA_SHADER_CACHE_DISABLE";

const char* Setting(const char* variable) {
    const char* const value = std::getenv(variable);
    return value && *value ? value : nullptr;
}

// The names that Mesa still reads, as it warns, beside the current ones.
const char* SettingOrOlder(const char* variable, const char* older) {
    const char* const value = Setting(variable);
    return value ? value : Setting(older);
}

std::filesystem::path UserHome() {
    // sysconf returns -1 where there is no fixed limit, hence the fallback size. The strings of
    // `entry` point into this buffer.
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? size_t(suggested) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir) return {};
    return found->pw_dir;
}

// The room on the disk that holds the folder, or would once it is made. None where nothing can tell.
std::optional<uintmax_t> RoomFor(std::filesystem::path folder) {
    // Climbs to the nearest ancestor that exists, since statvfs fails on a missing path: with only
    // /home/a present, /home/a/.cache/mesa_shader_cache is measured at /home/a. A relative path
    // shrinks to the empty one, measured as the current directory.
    for (;;) {
        struct statvfs disk {};
        if (statvfs(folder.empty() ? "." : folder.c_str(), &disk) == 0) return uintmax_t(disk.f_bavail) * disk.f_frsize;
        if (folder.empty() || folder == folder.parent_path()) return std::nullopt;
        folder = folder.parent_path();
    }
}

}  // namespace

DriverDiskCache::DriverDiskCache() {
    if (SettingOrOlder(DISABLE, "MESA_GLSL_CACHE_DISABLE")) return;
    const std::filesystem::path folder = Folder();
    if (folder.empty()) return;
    const std::optional<uintmax_t> room = RoomFor(folder);
    // Where the room is unknown, the cache stays on.
    turnedOff = room && *room < LEAST_ROOM;
    if (turnedOff) setenv(DISABLE, "true", 1);
}

DriverDiskCache::~DriverDiskCache() {
    if (turnedOff) unsetenv(DISABLE);
}

std::filesystem::path DriverDiskCache::Folder() {
    std::filesystem::path base;
    if (const char* const chosen = SettingOrOlder("MESA_SHADER_CACHE_DIR", "MESA_GLSL_CACHE_DIR")) {
        base = chosen;
    } else if (const char* const cache = Setting("XDG_CACHE_HOME")) {
        base = cache;
    } else if (const std::filesystem::path home = UserHome(); !home.empty()) {
        base = home / ".cache";
    } else {
        return {};
    }
    return base / "mesa_shader_cache";
}
