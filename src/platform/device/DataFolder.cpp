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
    descriptor = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        throw FatalError(path.string() + ": " + (failure ? failure.message() : std::strerror(errno)));
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw FatalError("Another copy of the game is already running on " + path.string());
    }
}

DataFolder::~DataFolder() {
    close(descriptor);
}

std::filesystem::path DataFolder::Default() {
    if (const char* const data = std::getenv("XDG_DATA_HOME"); data && *data == '/') {
        return std::filesystem::path(data) / "quorvant";
    }
    const char* const home = std::getenv("HOME");
    if (!home || !*home) throw FatalError("HOME is not set: name a folder for the saves with --data-dir");
    return std::filesystem::path(home) / ".local/share/quorvant";
}
