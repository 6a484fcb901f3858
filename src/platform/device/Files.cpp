#include "platform/device/Files.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "platform/objects/EngineState.h"

namespace {

using Path = Files::Path;
using Step = Files::Step;

struct Guards {
    bool sealed = false;
    Files::Hook hook;
};

void Before(Step step, const Path& file) {
    if (step != Step::Read && Files::Sealed()) {
        throw std::system_error(EROFS, std::generic_category(), "Cannot change " + file.string());
    }
    if (const Files::Hook& hook = EngineState<Guards>().hook) hook(step, file);
}

void Check(bool succeeded, const char* action, const Path& file) {
    if (succeeded) return;
    const int cause = errno;
    throw std::system_error(cause, std::generic_category(), std::string("Cannot ") + action + " " + file.string());
}

using Stream = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

Stream Open(const Path& file, const char* mode) {
    return {std::fopen(file.c_str(), mode), &std::fclose};
}

// Makes a rename or a removal last. Some file systems refuse, and by now the change cannot be taken back.
void FlushFolderOf(const Path& file) {
    const int folder = open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    fsync(folder);
    close(folder);
}

void WriteAndFlush(const Path& file, std::string_view bytes) {
    const Stream stream = Open(file, "wbe");
    Check(stream && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream.get()) == 1) &&
              std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0,
          "write", file);
}

void Rename(const Path& from, const Path& to) {
    Before(Step::Rename, to);
    Check(std::rename(from.c_str(), to.c_str()) == 0, "replace", to);
    FlushFolderOf(to);
}

bool HasContent(const Path& file) {
    return std::filesystem::is_regular_file(file) && std::filesystem::file_size(file) > 0;
}

Path DamagedName(const Path& file, int number) {
    return file.string() + ".damaged" + (number > 1 ? "." + std::to_string(number) : "");
}

int FreeDamagedNumber(const Path& file) {
    int number = 1;
    while (Files::Exists(DamagedName(file, number))) ++number;
    return number;
}

}  // namespace

bool Files::Exists(const Path& file) {
    std::error_code ignored;
    return std::filesystem::exists(file, ignored);
}

std::optional<std::string> Files::Read(const Path& file) {
    Before(Step::Read, file);
    const Stream stream = Open(file, "rbe");
    if (!stream && errno == ENOENT) return std::nullopt;
    Check(bool(stream), "read", file);
    std::string bytes;
    char block[16384];
    while (const size_t count = std::fread(block, 1, sizeof block, stream.get())) bytes.append(block, count);
    Check(!std::ferror(stream.get()), "read", file);
    return bytes;
}

void Files::Replace(const Path& file, std::string_view bytes) {
    const Path temporary = file.string() + ".tmp";
    Before(Step::Write, file);
    try {
        WriteAndFlush(temporary, bytes);
        Rename(temporary, file);
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
}

void Files::Copy(const Path& from, const Path& to) {
    const std::optional<std::string> bytes = Read(from);
    if (!bytes) throw std::system_error(ENOENT, std::generic_category(), "Cannot copy " + from.string());
    Replace(to, *bytes);
}

void Files::Remove(const Path& file) {
    if (!Exists(file)) return;
    Before(Step::Remove, file);
    Check(unlink(file.c_str()) == 0, "remove", file);
    FlushFolderOf(file);
}

void Files::MoveAside(const Path& file) {
    if (HasContent(file)) Rename(file, DamagedName(file, FreeDamagedNumber(file)));
}

void Files::CopyAside(const Path& file) {
    if (!HasContent(file)) return;
    const int number = FreeDamagedNumber(file);
    // A game that ends without saving finds the same damage at its next start.
    if (number > 1 && Read(DamagedName(file, number - 1)) == Read(file)) return;
    Copy(file, DamagedName(file, number));
}

void Files::Seal() {
    EngineState<Guards>().sealed = true;
}

bool Files::Sealed() {
    return EngineState<Guards>().sealed;
}

void Files::SetHook(Hook hook) {
    EngineState<Guards>().hook = std::move(hook);
}
