/*
 * Checks that a DriverDiskCache turns Mesa's shader cache off, through an environment variable,
 * while it lives and the cache's folder lies on a disk with too little room, and that the variable
 * is then as it was before. SmallDisk mounts a tmpfs with a chosen amount of room, Environment
 * points the driver's variables at it, and Disabled reads the outcome. The disks have to be made
 * first, as a test is skipped where mounting fails.
 */
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <sys/mount.h>

#include "platform/render/DriverDiskCache.h"
#include "platform/render/RenderTest.h"

namespace {

// A filesystem of its own under `folder`, of `size` bytes, with `room` of them still free.
class SmallDisk {
public:
    SmallDisk(const std::filesystem::path& folder, size_t size, size_t room) : path(folder) {
        std::filesystem::create_directories(path);
        const std::string options = "size=" + std::to_string(size);
        mounted = mount("tmpfs", path.c_str(), "tmpfs", 0, options.c_str()) == 0;
        // Writes what is to be taken up: 64 KiB with 8 KiB of room gets a filler of 56 KiB. The
        // stream is a temporary, so it is flushed and closed by the end of the statement.
        if (mounted && room < size) std::ofstream(path / "filler") << std::string(size - room, 'x');
    }
    SmallDisk(const SmallDisk&) = delete;
    ~SmallDisk() {
        // Detaching takes the mount out of the tree at once, even while a file on it is still
        // open, where a plain unmount would fail as busy.
        if (mounted) umount2(path.c_str(), MNT_DETACH);
    }

    bool Mounted() const { return mounted; }

    const std::filesystem::path path;

private:
    bool mounted = false;
};

// Sets the variables for as long as it lives, and then leaves the environment as it found it.
class Environment {
public:
    explicit Environment(const std::map<std::string, std::string>& values) {
        for (const auto& [name, value] : values) {
            const char* const before = std::getenv(name.c_str());
            // Copied before setenv, which may invalidate the pointer that getenv gave. Nothing
            // saved means the variable was unset, which differs from empty, and the destructor
            // then unsets it again.
            saved[name] = before ? std::optional<std::string>(before) : std::nullopt;
            setenv(name.c_str(), value.c_str(), 1);
        }
    }
    Environment(const Environment&) = delete;
    ~Environment() {
        for (const auto& [name, value] : saved) {
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::optional<std::string>> saved;
};

std::optional<std::string> Disabled() {
    const char* const value = std::getenv("MESA_SHADER_CACHE_DISABLE");
    return value ? std::optional<std::string>(value) : std::nullopt;
}

class DriverDiskCacheTest : public RenderTest {
protected:
    // Skips the test where the system lets no filesystem be mounted.
    std::unique_ptr<SmallDisk> Disk(const std::string& name, size_t size, size_t room) {
        auto disk = std::make_unique<SmallDisk>(folder / name, size, room);
        // GTEST_SKIP returns from the function it stands in, which must return void, so this only
        // sets a flag. A test has to look at it once its disks are made.
        if (!disk->Mounted()) skipped = true;
        return disk;
    }

    bool skipped = false;
};

TEST_F(DriverDiskCacheTest, TurnsTheDriversCacheOffWhereItsFolderHasTooLittleRoom) {
    const auto full = Disk("full", 64 << 10, 0);
    const auto little = Disk("little", 64 << 10, 8 << 10);
    const auto ample = Disk("ample", 64 << 20, 64 << 20);
    if (skipped) GTEST_SKIP() << "no filesystem can be mounted here";
    unsetenv("MESA_SHADER_CACHE_DISABLE");
    unsetenv("MESA_SHADER_CACHE_DIR");

    struct Case {
        const char* what;
        std::map<std::string, std::string> variables;
        std::optional<std::string> disabled;
    };
    const Case cases[] = {
        {"the cache home on a full disk", {{"XDG_CACHE_HOME", full->path}}, "true"},
        {"with 8 KiB of room", {{"XDG_CACHE_HOME", little->path}}, "true"},
        {"with room enough", {{"XDG_CACHE_HOME", ample->path}}, std::nullopt},
        {"in a folder not made yet", {{"XDG_CACHE_HOME", full->path / "not/yet"}}, "true"},
        {"the driver's own folder on a full disk",
         {{"XDG_CACHE_HOME", ample->path}, {"MESA_SHADER_CACHE_DIR", full->path}},
         "true"},
        {"the driver's own folder with room",
         {{"XDG_CACHE_HOME", full->path}, {"MESA_SHADER_CACHE_DIR", ample->path}},
         std::nullopt},
        {"the user's own choice", {{"XDG_CACHE_HOME", full->path}, {"MESA_SHADER_CACHE_DISABLE", "false"}}, "false"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const Environment environment(each.variables);
        const std::optional<std::string> before = Disabled();
        {
            // The guard ends with this block while the environment still stands. Environment
            // restores only the variables it was given, so it would not hide a value that the
            // guard left behind in the other cases.
            const DriverDiskCache guard;
            EXPECT_EQ(Disabled(), each.disabled);
        }
        EXPECT_EQ(Disabled(), before);
    }
}

// The driver would otherwise die as the first shader is compiled.
TEST_F(DriverDiskCacheTest, TheFirstFrameIsDrawnWithTheCacheHomeOnAFullDisk) {
    const auto full = Disk("full", 64 << 10, 0);
    if (skipped) GTEST_SKIP() << "no filesystem can be mounted here";
    const Environment environment({{"XDG_CACHE_HOME", full->path}});
    unsetenv("MESA_SHADER_CACHE_DISABLE");
    unsetenv("MESA_SHADER_CACHE_DIR");
    options.cacheDir = full->path / "quorvant";
    Restart();
    camera = AddCamera();
    AddBlock(EVERYWHERE, RED);
    EXPECT_THAT(PixelAt(100, 100), LooksLike(RED));
    // The cache may be off only while it matters: once the frame is drawn, the variable has to be
    // unset again.
    EXPECT_EQ(Disabled(), std::nullopt);
}

}  // namespace
