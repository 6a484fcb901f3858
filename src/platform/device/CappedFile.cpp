#include "platform/device/CappedFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/device/Files.h"

namespace {

// A plain file whose content has another name as well, which may lie outside the folder, is no more the game's own
// than a link is.
bool IsOwnPlainFile(const struct stat& about) {
    return S_ISREG(about.st_mode) && about.st_nlink <= 1;
}

const char* KindOf(const struct stat& about) {
    if (S_ISDIR(about.st_mode)) return "a folder";
    if (S_ISFIFO(about.st_mode)) return "a named pipe";
    if (S_ISLNK(about.st_mode)) return "a link";
    if (S_ISREG(about.st_mode)) return "a second name of another file";
    return "not a plain file";
}

}  // namespace

CappedFile::CappedFile(std::filesystem::path path, size_t maxBytes)
    : path(std::move(path)), old(this->path.string() + ".old"), maxBytes(maxBytes) {
    SetAsideIfOdd(this->path);
    SetAsideIfOdd(old);  // a folder there would end the file at its cap
    Open();
}

void CappedFile::Append(std::string_view text) {
    if (file && size > 0 && size + text.size() > maxBytes) {
        file.reset();
        if (std::rename(path.c_str(), old.c_str()) == 0) Open();
    }
    if (!file) return;
    size += std::fwrite(text.data(), 1, text.size(), file.get());
    std::fflush(file.get());
}

// Only here, as the file is first opened: from then on any thread may write, and what the game's own rename has just
// freed is nobody else's.
void CappedFile::SetAsideIfOdd(const std::filesystem::path& odd) {
    struct stat about {};
    if (lstat(odd.c_str(), &about) != 0 || IsOwnPlainFile(about)) return;
    const std::string name = odd.filename().string();
    try {
        if (const std::optional<Files::Path> aside = Files::MoveAside(odd)) {
            notices.push_back(
                fmt::format("{} was {}: it is set aside as {}", name, KindOf(about), aside->filename().string()));
        } else {
            Files::Remove(odd);  // an empty second name, which holds nothing to keep
            notices.push_back(fmt::format("{} was {}, and empty: it is removed", name, KindOf(about)));
        }
    } catch (const std::exception& error) {
        notices.push_back(fmt::format("{} is {}, and is not written: {}", name, KindOf(about), error.what()));
    }
}

// A pipe or a link may come under the name at any time: neither is written through, and a pipe without a reader
// refuses at once instead of holding the writer up.
void CappedFile::Open() {
    const int descriptor =
        open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (descriptor < 0) return;
    struct stat about {};
    if (fstat(descriptor, &about) == 0 && IsOwnPlainFile(about)) file.reset(fdopen(descriptor, "a"));
    if (!file) {
        close(descriptor);
        return;
    }
    size = size_t(about.st_size);
}
