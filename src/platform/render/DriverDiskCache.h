#pragma once

#include <cstdint>
#include <filesystem>

// Mesa keeps the shaders that it compiles in a cache on disk, whose index of some 1.3 MB it maps and writes as memory:
// where the disk has no room for it, that write ends the process with SIGBUS, before the first frame and at every start
// while the disk is full. So where the folder that the driver would use has too little room, its disk cache is off
// for the contexts made while this lives; the game's own cache warns of the full disk and plays on. A setting of the
// user's own stands. As with GlContext::RasterThreads, the driver reads it as a context is made, and it is gone again
// after that, so that no program started later inherits it.
class DriverDiskCache {
public:
    // What the index needs and a margin for the first shaders.
    static constexpr uintmax_t LEAST_ROOM = uintmax_t(4) << 20;  // bytes

    DriverDiskCache();
    DriverDiskCache(const DriverDiskCache&) = delete;
    DriverDiskCache& operator=(const DriverDiskCache&) = delete;
    ~DriverDiskCache();

    // Where Mesa puts it: under MESA_SHADER_CACHE_DIR, else $XDG_CACHE_HOME, else the user's home's ".cache". Empty
    // when there is no such folder.
    static std::filesystem::path Folder();

private:
    bool turnedOff = false;
};
