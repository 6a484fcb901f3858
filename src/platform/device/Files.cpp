#include "platform/device/Files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <random>
#include <sstream>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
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
    std::vector<std::function<void()>> whenMade;
};

// Of the whole process, since they are named where the files are.
std::vector<std::string>& OwnNames() {
    static std::vector<std::string> names{std::string(Files::Transaction::RECORD_NAME)};
    return names;
}

std::vector<std::string>& OwnCopyExtensions() {
    static std::vector<std::string> extensions;
    return extensions;
}

constexpr std::string_view DAMAGED_EXTENSION = ".damaged";

// What a new file is named by, after its stem and a dot.
constexpr size_t UNIQUE_LENGTH = 6;
constexpr std::string_view UNIQUE_CHARACTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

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

// Whatever lies under the name, a link that leads nowhere too.
bool Taken(const Path& file) {
    std::error_code ignored;
    return std::filesystem::symlink_status(file, ignored).type() != std::filesystem::file_type::not_found;
}

bool IsPlainFile(const Path& file) {
    std::error_code ignored;
    return std::filesystem::symlink_status(file, ignored).type() == std::filesystem::file_type::regular;
}

bool RecordExists(const Path& folder) {
    return Taken(RecordIn(folder));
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

// Nothing when there is no such file. Without blocking, so that a pipe or a device under the name cannot hold the game
// up: only a plain file is read.
Stream OpenPlainFile(const Path& source, const Path& file) {
    const int descriptor = open(source.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0 && errno == ENOENT) return {nullptr, &std::fclose};
    Check(descriptor >= 0, "read", file);
    struct stat about {};
    if (fstat(descriptor, &about) == 0 && !S_ISREG(about.st_mode)) {
        close(descriptor);
        throw std::system_error(S_ISDIR(about.st_mode) ? EISDIR : EINVAL, std::generic_category(),
                                "Cannot read " + file.string() + ", which is not a plain file");
    }
    Stream stream(fdopen(descriptor, "rb"), &std::fclose);
    if (!stream) close(descriptor);
    Check(bool(stream), "read", file);
    return stream;
}

// Makes renames and removals last. A file system that cannot flush a folder says so, and has nothing to flush.
void FlushFolder(const Path& path) {
    Before(Step::Flush, path);
    const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    Check(folder >= 0, "open", path);
    const bool flushed = fsync(folder) == 0 || errno == EINVAL || errno == ENOTSUP;
    const int cause = errno;
    close(folder);
    errno = cause;
    Check(flushed, "flush", path);
}

// For a change that has been made and cannot be taken back: it stands, and may not last a power cut.
bool TryFlushFolder(const Path& path) {
    try {
        FlushFolder(path);
        return true;
    } catch (const std::exception& error) {
        Log::Error(std::string("A change may not outlast a power cut: ") + error.what());
        return false;
    }
}

bool WriteAll(int descriptor, std::string_view bytes) {
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t written = write(descriptor, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) done += size_t(written);
    }
    return true;
}

// A new file that holds `bytes`, of a name that nothing had: "<stem>.XXXXXX". Since nobody else can have made it, no
// link is followed and no pipe is waited on, whatever lies under the names around it. It is locked while it is written,
// which tells another process that sweeps a shared folder a write under way from what a killed one left. Gives its
// name.
Path WriteNew(const Path& stem, std::string_view bytes, bool flush) {
    thread_local std::minstd_rand random(std::random_device{}());
    for (int attempt = 1;; ++attempt) {
        std::string name = stem.string() + '.';
        for (size_t i = 0; i < UNIQUE_LENGTH; ++i) name += UNIQUE_CHARACTERS[random() % UNIQUE_CHARACTERS.size()];
        const int descriptor = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (descriptor < 0 && errno == EEXIST && attempt < 100) continue;
        Check(descriptor >= 0, "write", stem);
        flock(descriptor, LOCK_EX);
        const bool written = WriteAll(descriptor, bytes) && (!flush || fsync(descriptor) == 0);
        const int cause = errno;
        if (close(descriptor) == 0 && written) return name;
        const int reported = written ? errno : cause;
        unlink(name.c_str());
        errno = reported;
        Check(false, "write", stem);
    }
}

// Whatever lay under `to` is replaced, and never opened.
void RenameNew(const Path& written, const Path& to) {
    if (std::rename(written.c_str(), to.c_str()) == 0) return;
    const int cause = errno;
    unlink(written.c_str());
    errno = cause;
    Check(false, "write", to);
}

void RenameOnly(const Path& from, const Path& to) {
    Before(Step::Rename, to);
    Check(std::rename(from.c_str(), to.c_str()) == 0, "replace", to);
}

void Rename(const Path& from, const Path& to) {
    RenameOnly(from, to);
    TryFlushFolder(to.parent_path());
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

constexpr std::string_view END_MARK = "end ";

// The last line closes the record and holds the check of all before it, so that a record cut short anywhere reads as
// damaged.
std::string RecordOf(const std::vector<Change>& changes) {
    std::string lines;
    for (const Change& change : changes) {
        lines += change.replace ? fmt::format("replace {:016x} {}\n", change.check, change.name)
                                : "remove " + change.name + "\n";
    }
    return lines + fmt::format("{}{:016x}\n", END_MARK, CheckOf(lines));
}

struct DamagedRecord : std::runtime_error {
    using runtime_error::runtime_error;
};

// A file that the folder holds itself, not the folder, its parent or anything beyond.
bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

std::optional<uint64_t> HexCheck(std::string_view text) {
    uint64_t check = 0;
    if (text.size() != 16) return std::nullopt;
    for (const char digit : text) {
        const int value = digit >= '0' && digit <= '9'   ? digit - '0'
                          : digit >= 'a' && digit <= 'f' ? digit - 'a' + 10
                                                         : -1;
        if (value < 0) return std::nullopt;
        check = check << 4 | uint64_t(value);
    }
    return check;
}

Change ParseLine(std::string_view line) {
    constexpr std::string_view REPLACE = "replace ", REMOVE = "remove ";
    Change change;
    if (line.starts_with(REPLACE) && line.size() > REPLACE.size() + 17 && line[REPLACE.size() + 16] == ' ') {
        const std::optional<uint64_t> check = HexCheck(line.substr(REPLACE.size(), 16));
        if (!check) throw DamagedRecord("a line has no check");
        change = {.name = std::string(line.substr(REPLACE.size() + 17)), .check = *check};
    } else if (line.starts_with(REMOVE)) {
        change = {.name = std::string(line.substr(REMOVE.size())), .replace = false};
    } else {
        throw DamagedRecord("a line is neither a replacement nor a removal");
    }
    if (!IsPlainName(change.name)) throw DamagedRecord("it names a file outside its folder");
    return change;
}

// Every change of a record, or a DamagedRecord when the record is not whole.
std::vector<Change> ChangesOf(std::string_view record) {
    if (!record.ends_with('\n')) throw DamagedRecord("it is cut short");
    const size_t last = record.rfind('\n', record.size() - 2) + 1;  // npos + 1 is 0
    const std::string_view lines = record.substr(0, last);
    const std::string_view mark = record.substr(last, record.size() - 1 - last);
    if (!mark.starts_with(END_MARK) || HexCheck(mark.substr(END_MARK.size())) != CheckOf(lines)) {
        throw DamagedRecord("it is cut short or altered");
    }
    std::vector<Change> changes;
    for (size_t at = 0; at < lines.size();) {
        const size_t next = lines.find('\n', at);
        const Change change = ParseLine(lines.substr(at, next - at));
        // A set changes each file once, so a second change would find the first one's new content gone.
        if (std::ranges::find(changes, change.name, &Change::name) != changes.end()) {
            throw DamagedRecord(change.name + " is named twice");
        }
        changes.push_back(change);
        at = next + 1;
    }
    return changes;
}

// The removal of the record need not last at once: were it to come back, the new content that it names is gone. Until
// the folder has taken the renames, the record stays for the next set or start to finish.
void CarryOut(const Path& folder, const std::vector<Change>& changes) {
    for (const Change& change : changes) {
        if (change.replace) {
            RenameOnly(TemporaryOf(folder / change.name), folder / change.name);
        } else {
            Unlink(folder / change.name);
        }
    }
    if (TryFlushFolder(folder)) Unlink(RecordIn(folder));
}

bool Holds(const Path& file, uint64_t check) {
    const std::optional<std::string> bytes = Files::Read(file);
    return bytes && CheckOf(*bytes) == check;
}

// The game makes nothing but plain files, so a folder, a pipe or a link where a change would be made is not its own.
void ExpectPlainOrNothing(const Path& file) {
    if (Taken(file) && !IsPlainFile(file)) throw DamagedRecord(file.filename().string() + " is not a plain file");
}

// The changes of a recorded set that are still to be made. Each new content is either still beside its file or
// already in place; were it neither, the record would not be the set's that prepared what lies beside the files.
std::vector<Change> StillToDo(const Path& folder, const std::vector<Change>& recorded) {
    for (const Change& change : recorded) {
        ExpectPlainOrNothing(folder / change.name);
        if (change.replace) ExpectPlainOrNothing(TemporaryOf(folder / change.name));
    }
    std::vector<Change> changes;
    for (const Change& change : recorded) {
        if (!change.replace || Holds(TemporaryOf(folder / change.name), change.check)) {
            changes.push_back(change);
        } else if (!Holds(folder / change.name, change.check)) {
            throw DamagedRecord(change.name + " has neither its new content nor its old");
        }
    }
    return changes;
}

// What cannot be read is not the same.
bool SameContent(const Path& one, const Path& other) {
    try {
        return Files::Read(one) == Files::Read(other);
    } catch (const std::exception&) {
        return false;
    }
}

bool HasContent(const Path& file) {
    return std::filesystem::is_regular_file(file) && std::filesystem::file_size(file) > 0;
}

Path DamagedName(const Path& file, int number) {
    return file.string() + std::string(DAMAGED_EXTENSION) + (number > 1 ? "." + std::to_string(number) : "");
}

// Neither over what the disk holds, whatever it is, nor over what the open transaction has prepared.
int FreeDamagedNumber(const Path& file) {
    int number = 1;
    while (Taken(DamagedName(file, number)) || Files::Exists(DamagedName(file, number))) ++number;
    return number;
}

// "<own>", or a copy of it: "<own>.p0", "<own>.damaged", "<own>.damaged.2".
bool IsOwn(std::string_view name) {
    return std::ranges::any_of(OwnNames(), [&](const std::string& own) {
        if (!name.starts_with(own)) return false;
        std::string_view copy = name.substr(own.size());
        if (copy.empty() || std::ranges::find(OwnCopyExtensions(), copy) != OwnCopyExtensions().end()) return true;
        if (!copy.starts_with(DAMAGED_EXTENSION)) return false;
        const std::string_view number = copy.substr(DAMAGED_EXTENSION.size());
        return number.empty() ||
               (number.size() > 1 && number[0] == '.' &&
                std::ranges::all_of(number.substr(1), [](char digit) { return std::isdigit(uint8_t(digit)); }));
    });
}

// ".XXXXXX", of a new file that was being written.
bool IsUniqueSuffix(std::string_view suffix) {
    return suffix.size() == UNIQUE_LENGTH + 1 && suffix[0] == '.' &&
           suffix.find_first_not_of(UNIQUE_CHARACTERS, 1) == std::string_view::npos;
}

// "<own>.tmp", and "<own>.tmp.XXXXXX" while that is written.
bool IsOwnTemporary(std::string_view name) {
    constexpr std::string_view TEMPORARY = ".tmp";
    if (name.size() > UNIQUE_LENGTH && IsUniqueSuffix(name.substr(name.size() - UNIQUE_LENGTH - 1))) {
        name.remove_suffix(UNIQUE_LENGTH + 1);
    }
    return name.ends_with(TEMPORARY) && IsOwn(name.substr(0, name.size() - TEMPORARY.size()));
}

// Only a plain file is read as a record, and a pipe under its name must not hold the start up.
std::string RecordText(const Path& folder) {
    if (!IsPlainFile(RecordIn(folder))) throw DamagedRecord("it is not a plain file");
    return Files::Read(RecordIn(folder)).value_or("");
}

// Bookkeeping that the game wrote itself never keeps it from starting: a damaged record is kept for a look, and what
// it prepared is thrown away. A disk that will not take the record aside keeps it where it is.
void SetAside(const Path& folder, const std::string& record, const DamagedRecord& damage) {
    std::istringstream lines(record);
    for (std::string line; std::getline(lines, line);) {
        try {
            const Change change = ParseLine(line);
            if (change.replace && IsOwn(change.name)) unlink(TemporaryOf(folder / change.name).c_str());
        } catch (const DamagedRecord&) {
            // It names nothing of this folder's.
        }
    }
    const std::string damaged = fmt::format("The record of the last save is damaged ({})", damage.what());
    std::optional<Path> aside;
    try {
        aside = Files::MoveAside(RecordIn(folder));
        Unlink(RecordIn(folder));  // an empty one, which MoveAside leaves
    } catch (const std::system_error& error) {
        // Which names the file; the cause comes again with the code.
        std::string refusal = error.what();
        if (const std::string cause = ": " + error.code().message(); refusal.ends_with(cause))
            refusal.resize(refusal.size() - cause.size());
        throw std::system_error(error.code(), damaged + ", and cannot be set aside: " + refusal);
    }
    Log::Error(aside ? fmt::format("{}: it is set aside as {}, and the files stay as they are", damaged,
                                   aside->filename().string())
                     : damaged + ": it holds nothing to keep, and the files stay as they are");
}

void FinishRecordedSet(const Path& folder) {
    std::string record;
    std::vector<Change> changes;
    try {
        record = RecordText(folder);
        changes = StillToDo(folder, ChangesOf(record));
    } catch (const DamagedRecord& damage) {
        return SetAside(folder, record, damage);
    }
    CarryOut(folder, changes);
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
    const Path written = WriteNew(TemporaryOf(record), RecordOf(open.changes), true);
    try {
        RenameOnly(written, record);
    } catch (...) {
        unlink(written.c_str());
        throw;
    }
    try {
        FlushFolder(open.folder);
    } catch (...) {
        // Should the record come back all the same, a start finds none of the new content and sets it aside.
        unlink(record.c_str());
        throw;
    }

    for (const std::function<void()>& made : std::exchange(open.whenMade, {})) made();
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
        if (!IsOwnTemporary(entry.path().filename().string())) continue;
        if (unlink(entry.path().c_str()) == 0 || errno != EISDIR) continue;
        // A folder in the way would fail every save of its file: it is kept, out of the way.
        try {
            Files::MoveAside(entry.path());
        } catch (const std::exception& error) {
            Log::Error(error.what());
        }
    }
}

Files::Own::Own(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) OwnNames().emplace_back(name);
}

Files::OwnCopies::OwnCopies(std::initializer_list<std::string_view> extensions) {
    for (const std::string_view extension : extensions) OwnCopyExtensions().emplace_back(extension);
}

void Files::WhenMade(const Path& file, std::function<void()> made) {
    if (Covered(file)) {
        Open().whenMade.push_back(std::move(made));
    } else {
        made();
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
    const Stream stream = OpenPlainFile(source, file);
    if (!stream) return std::nullopt;
    std::string bytes;
    char block[16384];
    while (const size_t count = std::fread(block, 1, sizeof block, stream.get())) bytes.append(block, count);
    Check(!std::ferror(stream.get()), "read", file);
    return bytes;
}

void Files::Replace(const Path& file, std::string_view bytes) {
    Before(Step::Write, file);
    Path written;
    try {
        written = WriteNew(TemporaryOf(file), bytes, true);
        if (!Covered(file)) return Rename(written, file);
        RenameNew(written, TemporaryOf(file));
    } catch (...) {
        if (!written.empty()) unlink(written.c_str());
        // The set would carry the content that was to be replaced.
        if (Prepared(file)) Open().broken = true;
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
    TryFlushFolder(file.parent_path());
}

std::optional<Files::Path> Files::MoveAside(const Path& file) {
    // Anything but a plain file is kept as it is, since it cannot be read and stands in the way of the file.
    const bool odd = Taken(file) && !IsPlainFile(file);
    if (!odd && !HasContent(file)) return std::nullopt;
    const Path aside = DamagedName(file, FreeDamagedNumber(file));
    Rename(file, aside);
    return aside;
}

std::optional<Files::Path> Files::CopyAside(const Path& file) {
    if (!HasContent(file)) return std::nullopt;
    const int number = FreeDamagedNumber(file);
    // A game that ends without saving finds the same damage at its next start.
    if (number > 1 && SameContent(DamagedName(file, number - 1), file)) return DamagedName(file, number - 1);
    Copy(file, DamagedName(file, number));
    return DamagedName(file, number);
}

void Files::Put(const Path& file, std::string_view bytes) {
    RenameNew(WriteNew(file, bytes, false), file);
}

void Files::RemoveUnfinished(const Path& folder) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > UNIQUE_LENGTH + 1 &&
            IsUniqueSuffix(std::string_view(name).substr(name.size() - UNIQUE_LENGTH - 1)))
            unlink(entry.path().c_str());
    }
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
