#include "platform/device/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <sstream>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "platform/objects/EngineState.h"
#include "platform/objects/FatalError.h"
#include "platform/objects/Log.h"

namespace {

using Path = Files::Path;
using Step = Files::Step;

struct Guards {
    bool sealed = false;
    Files::Hook hook;
};

// A change that an open transaction has prepared. Its record holds one line for each: "replace CHECK NAME", where CHECK
// tells the new content from any other, or "remove NAME".
struct Change {
    std::string name;
    bool replace = true;  // or remove
    uint64_t check = 0;
};

struct OpenTransaction {
    Path folder;
    int depth = 0;
    bool broken = false;          // a joined transaction ended without its commit
    std::vector<Change> changes;  // in the order they were asked for, each file once
};

OpenTransaction& Open() {
    return EngineState<OpenTransaction>();
}

Path TemporaryOf(const Path& file) {
    return file.string() + ".tmp";
}

// The same folder, however it is written.
Path Normal(const Path& folder) {
    return (folder / "").lexically_normal().parent_path();
}

Path RecordIn(const Path& folder) {
    return folder / Files::Transaction::RECORD_NAME;
}

bool RecordExists(const Path& folder) {
    std::error_code ignored;
    return std::filesystem::exists(RecordIn(folder), ignored);
}

bool Covered(const Path& file) {
    return Open().depth > 0 && Normal(file.parent_path()) == Open().folder;
}

// The change that the open transaction has prepared for the file.
Change* Prepared(const Path& file) {
    if (!Covered(file)) return nullptr;
    OpenTransaction& open = Open();
    const auto found = std::ranges::find(open.changes, file.filename().string(), &Change::name);
    return found == open.changes.end() ? nullptr : &*found;
}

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

Stream OpenStream(const Path& file, const char* mode) {
    return {std::fopen(file.c_str(), mode), &std::fclose};
}

// Makes renames and removals last. Some file systems refuse, and by now the change cannot be taken back.
void FlushFolder(const Path& path) {
    const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    fsync(folder);
    close(folder);
}

void WriteAndFlush(const Path& file, std::string_view bytes) {
    const Stream stream = OpenStream(file, "wbe");
    Check(stream && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream.get()) == 1) &&
              std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0,
          "write", file);
}

void RenameOnly(const Path& from, const Path& to) {
    Before(Step::Rename, to);
    Check(std::rename(from.c_str(), to.c_str()) == 0, "replace", to);
}

void Rename(const Path& from, const Path& to) {
    RenameOnly(from, to);
    FlushFolder(to.parent_path());
}

void Unlink(const Path& file) {
    Before(Step::Remove, file);
    Check(unlink(file.c_str()) == 0 || errno == ENOENT, "remove", file);
}

// FNV-1a: it tells one content from another, and nobody forges them.
uint64_t CheckOf(std::string_view bytes) {
    uint64_t check = 14695981039346656037ull;
    for (const char byte : bytes) check = (check ^ uint8_t(byte)) * 1099511628211ull;
    return check;
}

std::string RecordOf(const std::vector<Change>& changes) {
    std::string lines;
    for (const Change& change : changes) {
        lines += change.replace ? fmt::format("replace {:016x} {}\n", change.check, change.name)
                                : "remove " + change.name + "\n";
    }
    return lines;
}

// The removal of the record need not last at once: were it to come back, the new content that it names is gone.
void CarryOut(const Path& folder, const std::vector<Change>& changes) {
    for (const Change& change : changes) {
        if (change.replace) {
            RenameOnly(TemporaryOf(folder / change.name), folder / change.name);
        } else {
            Unlink(folder / change.name);
        }
    }
    FlushFolder(folder);
    Unlink(RecordIn(folder));
}

// The changes of a recorded set that are still to be made. A temporary file that holds something else belongs to a set
// that was never recorded.
std::vector<Change> StillToDo(const Path& folder) {
    const Path record = RecordIn(folder);
    std::istringstream lines(Files::Read(record).value_or(""));
    std::vector<Change> changes;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        Change change;
        std::string kind;
        words >> kind;
        if (kind == "replace") words >> std::hex >> change.check;
        change.replace = kind == "replace";
        std::getline(words >> std::ws, change.name);
        if ((kind != "replace" && kind != "remove") || !words || change.name.empty()) {
            throw std::runtime_error("Cannot understand " + record.string());
        }
        const std::optional<std::string> prepared =
            change.replace ? Files::Read(TemporaryOf(folder / change.name)) : std::nullopt;
        if (!change.replace || (prepared && CheckOf(*prepared) == change.check)) changes.push_back(change);
    }
    return changes;
}

void FinishRecordedSet(const Path& folder) {
    CarryOut(folder, StillToDo(folder));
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

Files::Transaction::Transaction(const Path& folder) {
    OpenTransaction& open = Open();
    if (open.depth > 0) {
        if (Normal(folder) != open.folder) throw std::logic_error("Another folder has a transaction open");
        ++open.depth;
        return;
    }
    // A set that was made, but not finished, must not take in what is prepared from now on.
    if (RecordExists(folder)) FinishRecordedSet(folder);
    open = {.folder = Normal(folder), .depth = 1};
}

Files::Transaction::~Transaction() {
    OpenTransaction& open = Open();
    if (--open.depth > 0) {
        open.broken = open.broken || !committed;
        return;
    }
    for (const Change& change : open.changes) {
        if (change.replace) unlink(TemporaryOf(open.folder / change.name).c_str());
    }
    open = {};
}

void Files::Transaction::Commit() {
    OpenTransaction& open = Open();
    if (open.depth > 1) {
        committed = true;
        return;
    }
    if (open.broken) throw std::runtime_error("A part of the set of files could not be prepared");
    if (open.changes.empty()) return;

    const Path record = RecordIn(open.folder);
    Before(Step::Write, record);
    try {
        WriteAndFlush(TemporaryOf(record), RecordOf(open.changes));
        Rename(TemporaryOf(record), record);
    } catch (...) {
        unlink(TemporaryOf(record).c_str());
        throw;
    }

    const std::vector<Change> changes = std::exchange(open.changes, {});
    try {
        CarryOut(open.folder, changes);
    } catch (const std::exception& error) {
        Log::Error(std::string("The saved files are finished at the next start: ") + error.what());
    }
}

void Files::Transaction::Recover(const Path& folder) {
    try {
        if (RecordExists(folder)) FinishRecordedSet(folder);
    } catch (const std::exception& error) {
        throw FatalError(std::string("Cannot finish the last save: ") + error.what());
    }
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        if (entry.path().extension() == ".tmp") unlink(entry.path().c_str());
    }
}

bool Files::Exists(const Path& file) {
    if (const Change* const change = Prepared(file)) return change->replace;
    std::error_code ignored;
    return std::filesystem::exists(file, ignored);
}

std::optional<std::string> Files::Read(const Path& file) {
    Before(Step::Read, file);
    const Change* const change = Prepared(file);
    if (change && !change->replace) return std::nullopt;
    const Path source = change ? TemporaryOf(file) : file;
    const Stream stream = OpenStream(source, "rbe");
    if (!stream && errno == ENOENT) return std::nullopt;
    Check(bool(stream), "read", file);
    std::string bytes;
    char block[16384];
    while (const size_t count = std::fread(block, 1, sizeof block, stream.get())) bytes.append(block, count);
    Check(!std::ferror(stream.get()), "read", file);
    return bytes;
}

void Files::Replace(const Path& file, std::string_view bytes) {
    const Path temporary = TemporaryOf(file);
    Before(Step::Write, file);
    try {
        WriteAndFlush(temporary, bytes);
        if (!Covered(file)) return Rename(temporary, file);
    } catch (...) {
        unlink(temporary.c_str());
        // It may have held a change prepared earlier in the set.
        if (Covered(file)) Open().broken = true;
        throw;
    }
    if (Change* const change = Prepared(file)) {
        *change = {.name = change->name, .check = CheckOf(bytes)};
    } else {
        Open().changes.push_back({.name = file.filename().string(), .check = CheckOf(bytes)});
    }
}

void Files::Copy(const Path& from, const Path& to) {
    const std::optional<std::string> bytes = Read(from);
    if (!bytes) throw std::system_error(ENOENT, std::generic_category(), "Cannot copy " + from.string());
    Replace(to, *bytes);
}

void Files::Remove(const Path& file) {
    if (!Exists(file)) return;
    if (Covered(file)) {
        if (Change* const change = Prepared(file)) {
            unlink(TemporaryOf(file).c_str());
            change->replace = false;
        } else {
            Open().changes.push_back({.name = file.filename().string(), .replace = false});
        }
        return;
    }
    Unlink(file);
    FlushFolder(file.parent_path());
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
