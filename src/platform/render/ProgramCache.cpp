#include "platform/render/ProgramCache.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <sstream>
#include <system_error>

#include <GLES3/gl3.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/device/Files.h"
#include "platform/objects/Log.h"

namespace {

constexpr std::string_view MARK_PREFIX = "shaders-on-trial.";
constexpr std::string_view REFUSED = "shaders-refused";
constexpr std::string_view KEPT_EXTENSION = ".bin";
constexpr size_t UNIQUE_LENGTH = 6;  // of the end that mkostemp and Files::Put give a new file's name

std::string Text(GLenum name) {
    const auto* const text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

bool BinariesOffered() {
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    return formats > 0;
}

// One declaration to a line, as the game's shaders are written.
std::vector<std::string> DeclaredUniforms(std::string_view sources) {
    std::vector<std::string> names;
    std::istringstream lines{std::string(sources)};
    for (std::string line; std::getline(lines, line);) {
        const size_t end = line.find(';');
        if (!line.starts_with("uniform ") || end == std::string::npos) continue;
        const size_t start = line.find_last_of(' ', end) + 1;
        names.push_back(line.substr(start, end - start));
    }
    return names;
}

// A key names its program, but a binary of another program can follow it, and the driver links that as well. It then
// lacks the uniforms of these sources, or has others.
bool HasUniforms(GLuint program, const std::vector<std::string>& names) {
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    return size_t(count) == names.size() && std::ranges::all_of(names, [&](const std::string& name) {
               return glGetUniformLocation(program, name.c_str()) >= 0;
           });
}

// What the file holds when it starts with `start` and holds no more than MOST_BYTES: of any other, no more is read than
// tells that. Nothing, as well, when there is no file. Throws where what lies there cannot be read, and never waits on
// a pipe or a device.
std::optional<std::string> ReadIfStarting(const std::filesystem::path& file, std::string_view start) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0 && errno == ENOENT) return std::nullopt;
    if (descriptor < 0) throw std::system_error(errno, std::generic_category(), "Cannot read " + file.string());
    struct stat about {};
    if (fstat(descriptor, &about) == 0 && !S_ISREG(about.st_mode)) {
        close(descriptor);
        throw std::system_error(S_ISDIR(about.st_mode) ? EISDIR : EINVAL, std::generic_category(),
                                "Cannot read " + file.string() + ", which is not a plain file");
    }
    std::string bytes;
    std::vector<char> block(size_t(64) << 10);
    for (;;) {
        const ssize_t count = read(descriptor, block.data(), block.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            const int cause = errno;
            close(descriptor);
            throw std::system_error(cause, std::generic_category(), "Cannot read " + file.string());
        }
        bytes.append(block.data(), size_t(count));
        const size_t compared = std::min(bytes.size(), start.size());
        if (count == 0 || bytes.size() > ProgramCache::MOST_BYTES ||
            bytes.compare(0, compared, start, 0, compared) != 0) {
            break;
        }
    }
    close(descriptor);
    if (!bytes.starts_with(start) || bytes.size() > ProgramCache::MOST_BYTES) return std::nullopt;
    return bytes;
}

// The file opened and locked, where no process that lives holds its lock; otherwise -1. Only a plain file is taken.
int TakeAbandoned(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) return -1;
    struct stat about {};
    if (fstat(descriptor, &about) == 0 && S_ISREG(about.st_mode) && flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        return descriptor;
    }
    close(descriptor);
    return -1;
}

// What the writing of a program left when its process died before the rename.
bool IsUnfinishedWrite(std::string_view name) {
    const size_t end = name.size() - std::min(name.size(), UNIQUE_LENGTH + 1);
    return name.size() > UNIQUE_LENGTH + 1 && name[end] == '.' && name.substr(0, end).ends_with(KEPT_EXTENSION);
}

}  // namespace

ProgramCache::Trial::Trial(const std::filesystem::path& folder) : folder(folder) {
    if (folder.empty()) return;
    try {
        std::error_code failed;
        for (const auto& entry : std::filesystem::directory_iterator(folder, failed)) {
            const std::string name = entry.path().filename().string();
            const bool mark = name.starts_with(MARK_PREFIX);
            if (!mark && !IsUnfinishedWrite(name)) continue;
            const int descriptor = TakeAbandoned(entry.path());
            if (descriptor < 0) continue;
            std::string driver(1024, '\0');
            const ssize_t length = mark ? read(descriptor, driver.data(), driver.size()) : 0;
            driver.resize(size_t(std::max<ssize_t>(length, 0)));
            if (driver.empty() || std::rename(entry.path().c_str(), (folder / REFUSED).c_str()) != 0) {
                unlink(entry.path().c_str());
            } else {
                Log::Warning(
                    "The graphics driver died at the last start with a kept shader in its hands, so its shaders "
                    "are compiled from now on: " +
                    driver);
            }
            close(descriptor);
        }
        refused = ReadIfStarting(folder / REFUSED, "").value_or("");
    } catch (const std::exception&) {
        // A folder that cannot be read keeps nothing that could be handed to the driver either.
    }
}

ProgramCache::Trial::~Trial() {
    Passed();
}

void ProgramCache::Trial::Passed() {
    if (markDescriptor < 0) return;
    unlink(mark.c_str());
    close(markDescriptor);
    markDescriptor = -1;
}

bool ProgramCache::Trial::Begin(const std::string& driver) {
    if (markDescriptor >= 0) return true;
    std::string name = (folder / MARK_PREFIX).string() + std::string(UNIQUE_LENGTH, 'X');
    const int descriptor = mkostemp(name.data(), O_CLOEXEC);
    if (descriptor < 0) return false;
    if (flock(descriptor, LOCK_EX) != 0 || write(descriptor, driver.data(), driver.size()) != ssize_t(driver.size())) {
        unlink(name.c_str());
        close(descriptor);
        return false;
    }
    mark = name;
    markDescriptor = descriptor;
    return true;
}

ProgramCache::ProgramCache(Trial& trial, std::string_view fileName, std::string_view sources) : trial(trial) {
    if (trial.folder.empty() || !BinariesOffered()) return;
    const std::string vendor = Text(GL_VENDOR), renderer = Text(GL_RENDERER), version = Text(GL_VERSION);
    driver = vendor + " / " + renderer + " / " + version;
    if (driver == trial.refused) return;
    file = trial.folder / fileName;
    key = vendor + '\n' + renderer + '\n' + version + '\n' + std::string(fileName) + '\n' + std::string(sources);
    key += '\0';
    uniforms = DeclaredUniforms(sources);
}

// The driver checks the binary itself and refuses one that is not its own or is damaged.
bool ProgramCache::Load(uint32_t program) {
    if (file.empty()) return false;
    std::optional<std::string> bytes;
    try {
        bytes = ReadIfStarting(file, key);
    } catch (const std::exception& failure) {
        Log::Warning(std::string("The kept shader cannot be read, so it is compiled again: ") + failure.what());
        unreadable = true;
        return false;
    }
    GLenum format = 0;
    if (!bytes || bytes->size() < key.size() + sizeof format || !trial.Begin(driver)) return false;
    std::memcpy(&format, bytes->data() + key.size(), sizeof format);
    const size_t start = key.size() + sizeof format;
    glProgramBinary(program, format, bytes->data() + start, GLsizei(bytes->size() - start));
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    while (glGetError() != GL_NO_ERROR) {
    }
    return linked == GL_TRUE && HasUniforms(program, uniforms);
}

void ProgramCache::Store(uint32_t program) const {
    if (file.empty()) return;
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    std::vector<char> binary(size_t(std::max(length, 0)));
    GLsizei written = 0;
    GLenum format = 0;
    glGetProgramBinary(program, GLsizei(binary.size()), &written, &format, binary.data());
    if (written <= 0) return;
    std::string bytes = key;
    bytes.append(reinterpret_cast<const char*>(&format), sizeof format);
    bytes.append(binary.data(), size_t(written));
    try {
        // Not flushed, since a file cut short only means compiling again.
        std::filesystem::create_directories(file.parent_path());
        Files::Put(file, bytes);
        Log::Info("Kept the compiled shader in " + file.string());
    } catch (const std::exception& failure) {
        // What lies in the way has already been warned of.
        if (!unreadable) Log::Warning(std::string("The compiled shader is not kept: ") + failure.what());
    }
}
