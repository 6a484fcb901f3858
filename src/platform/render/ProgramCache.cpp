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
#include <unistd.h>

#include "platform/device/Files.h"
#include "platform/objects/Log.h"

namespace {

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

}  // namespace

ProgramCache::ProgramCache(const std::filesystem::path& folder, std::string_view fileName, std::string_view sources) {
    if (folder.empty() || !BinariesOffered()) return;
    file = folder / fileName;
    key = Text(GL_VENDOR) + '\n' + Text(GL_RENDERER) + '\n' + Text(GL_VERSION) + '\n' + std::string(fileName) + '\n' +
          std::string(sources);
    key += '\0';
    uniforms = DeclaredUniforms(sources);
}

// The driver checks the binary itself and refuses one that is not its own or is damaged.
bool ProgramCache::Load(uint32_t program) {
    if (file.empty()) return false;
    std::optional<std::string> bytes;
    try {
        bytes = Files::Read(file);
    } catch (const std::exception& failure) {
        Log::Warning(std::string("The kept shader cannot be read, so it is compiled again: ") + failure.what());
        unreadable = true;
        return false;
    }
    GLenum format = 0;
    if (!bytes || !bytes->starts_with(key) || bytes->size() < key.size() + sizeof format) return false;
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
