#include "platform/render/GlTextures.h"

#include <fstream>

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "platform/objects/FatalError.h"
#include "platform/render/Atlas.h"
#include "platform/render/Sheet.h"
#include "platform/render/Texture.h"

namespace {

GLuint MakeTexture(int2 size) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

void Write(int2 position, int2 size, const void* texels) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, position.x, position.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, texels);
}

// Averages each square of four texels, in place and two channels at a time.
void Halve(uint32_t* texels, int2 size) {
    constexpr uint32_t PAIR = 0x00ff00ff;
    constexpr uint32_t ROUND = 0x00020002;
    uint32_t* out = texels;
    for (int y = 0; y + 1 < size.y; y += 2) {
        const uint32_t* upper = texels + y * size.x;
        const uint32_t* lower = upper + size.x;
        for (int x = 0; x + 1 < size.x; x += 2) {
            const uint32_t a = upper[x], b = upper[x + 1], c = lower[x], d = lower[x + 1];
            const uint32_t even = (a & PAIR) + (b & PAIR) + (c & PAIR) + (d & PAIR) + ROUND;
            const uint32_t odd = (a >> 8 & PAIR) + (b >> 8 & PAIR) + (c >> 8 & PAIR) + (d >> 8 & PAIR) + ROUND;
            *out++ = (even >> 2 & PAIR) | (odd >> 2 & PAIR) << 8;
        }
    }
}

[[noreturn]] void FailToRead(const Atlas::Page& page) {
    throw FatalError(page.file.string() + ": is missing or cut short");
}

void UploadArt(const Sheet::Pending::Art& art) {
    const Atlas::Page& page = Atlas::Current().Pages()[size_t(art.page)];
    std::ifstream file;
    file.rdbuf()->pubsetbuf(nullptr, 0);
    file.open(page.file, std::ios::binary);
    std::vector<uint32_t> texels(size_t(art.size.x * art.size.y));
    for (int row = 0; row < art.size.y; ++row) {
        file.seekg((std::streamoff(art.source.y + row) * page.size.x + art.source.x) * 4);
        file.read(reinterpret_cast<char*>(&texels[size_t(row * art.size.x)]), art.size.x * 4);
    }
    if (!file) FailToRead(page);

    for (int done = 0; done < art.halvings; ++done) Halve(texels.data(), art.size >> done);
    Write(art.position, art.size >> art.halvings, texels.data());
}

void UploadLetter(const Sheet::Pending::Letter& letter) {
    std::vector<uint32_t> texels(letter.field.texels.size());
    std::ranges::transform(letter.field.texels, texels.begin(), [](uint8_t value) { return value * 0x01010101u; });
    Write(letter.position, letter.field.size, texels.data());
}

GLuint UploadTexture(const Texture& texture) {
    std::vector<uint8_t> texels = texture.Pixels().Bytes();
    for (size_t i = 0; i < texels.size(); ++i) {
        if (i % 4 != 3) texels[i] = uint8_t((texels[i] * texels[i | 3] + 127) / 255);
    }
    const GLuint name = MakeTexture(texture.Size());
    Write({}, texture.Size(), texels.data());
    return name;
}

}  // namespace

// A broken page shows at the start, not when one of its sprites is first drawn.
GlTextures::GlTextures() {
    for (const Atlas::Page& page : Atlas::Current().Pages()) {
        std::error_code missing;
        const uintmax_t bytes = std::filesystem::file_size(page.file, missing);
        if (missing || bytes < uintmax_t(page.size.x) * uintmax_t(page.size.y) * 4) FailToRead(page);
    }
}

GlTextures::~GlTextures() {
    glDeleteTextures(1, &sheet);
    for (const Uploaded& entry : uploaded) glDeleteTextures(1, &entry.name);
}

void GlTextures::Update() {
    std::erase_if(uploaded, [](const Uploaded& entry) {
        if (!entry.texture) glDeleteTextures(1, &entry.name);
        return !entry.texture;
    });

    Sheet& plan = Sheet::Current();
    if (plan.Size() != sheetSize) RemakeSheet(plan.Size());
    glBindTexture(GL_TEXTURE_2D, sheet);
    const Sheet::Pending pending = plan.TakePending();
    std::ranges::for_each(pending.art, UploadArt);
    std::ranges::for_each(pending.letters, UploadLetter);
}

int2 GlTextures::Bind(const Texture* texture) {
    if (!texture) {
        glBindTexture(GL_TEXTURE_2D, sheet);
        return sheetSize;
    }
    const auto found = std::ranges::find_if(uploaded, [=](const Uploaded& entry) { return entry.texture == texture; });
    if (found == uploaded.end()) {
        uploaded.push_back({texture, UploadTexture(*texture)});
    } else {
        glBindTexture(GL_TEXTURE_2D, found->name);
    }
    return texture->Size();
}

void GlTextures::RemakeSheet(int2 size) {
    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    if (size.y > limit) {
        throw FatalError(
            fmt::format("The graphics driver's textures end at {} texels, and {} are needed", limit, size.y));
    }

    glDeleteTextures(1, &sheet);
    sheet = MakeTexture(size);
    sheetSize = size;
    const std::vector<uint32_t> white(Sheet::WHITE_SIZE * Sheet::WHITE_SIZE, ~0u);
    Write({}, int2(Sheet::WHITE_SIZE), white.data());
}
