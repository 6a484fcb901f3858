#include "platform/render/ProgramCache.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <system_error>
#include <vector>

#include <GLES3/gl3.h>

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

}  // namespace

ProgramCache::ProgramCache(const std::filesystem::path& folder, std::string_view fileName, std::string_view sources) {
    if (folder.empty() || !BinariesOffered()) return;
    file = folder / fileName;
    key = Text(GL_VENDOR) + '\n' + Text(GL_RENDERER) + '\n' + Text(GL_VERSION) + '\n' + std::string(sources);
    key += '\0';
}

// The driver checks the binary itself and refuses one that is not its own or is damaged.
bool ProgramCache::Load(uint32_t program) const {
    if (file.empty()) return false;
    const std::optional<std::string> bytes = Files::Read(file);
    GLenum format = 0;
    if (!bytes || !bytes->starts_with(key) || bytes->size() < key.size() + sizeof format) return false;
    std::memcpy(&format, bytes->data() + key.size(), sizeof format);
    const size_t start = key.size() + sizeof format;
    glProgramBinary(program, format, bytes->data() + start, GLsizei(bytes->size() - start));
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    while (glGetError() != GL_NO_ERROR) {
    }
    return linked == GL_TRUE;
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
        std::filesystem::create_directories(file.parent_path());
        Files::Replace(file, bytes);
        Log::Info("Kept the compiled shader in " + file.string());
    } catch (const std::exception& failure) {
        Log::Warning(std::string("The compiled shader is not kept: ") + failure.what());
    }
}
