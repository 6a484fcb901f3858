/*
 * Claims the saves' folder with a lock that lives as long as the object's open descriptor, and
 * works out the default folders. Constructing makes the folder, opens it and then locks it without
 * waiting.
 */
#include "platform/device/DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/objects/FatalError.h"

// The lock is on the folder itself, which works where nothing may be written too.
DataFolder::DataFolder(const std::filesystem::path& path) {
    std::error_code failure;
    std::filesystem::create_directories(path, failure);
    // Close-on-exec keeps a program started from the game from inheriting the descriptor, which
    // would hold the lock after the game has ended.
    descriptor = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        throw FatalError(path.string() + ": " + (failure ? failure.message() : std::strerror(errno)));
    }
    // Only a lock held elsewhere is fatal. A file system that cannot lock at all lets the game go
    // on unclaimed.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run for a constructor that throws.
        close(descriptor);
        throw FatalError("Another copy of the game is already running on " + path.string());
    }
}

DataFolder::~DataFolder() {
    close(descriptor);
}

namespace {

// Empty when neither the variable nor HOME is set.
std::filesystem::path UnderHome(const char* variable, const char* fallback) {
    // A relative path in the variable is ignored, and the folder under HOME is used.
    if (const char* const base = std::getenv(variable); base && *base == '/') {
        return std::filesystem::path(base) / "quorvant";
    }
    const char* const home = std::getenv("HOME");
    if (!home || !*home) return {};
    return std::filesystem::path(home) / fallback / "quorvant";
}

}  // namespace

std::filesystem::path DataFolder::Default() {
    std::filesystem::path folder = UnderHome("XDG_DATA_HOME", ".local/share");
    if (folder.empty()) throw FatalError("HOME is not set: name a folder for the saves with --data-dir");
    return folder;
}

std::filesystem::path DataFolder::Cache() {
    return UnderHome("XDG_CACHE_HOME", ".cache");
}
