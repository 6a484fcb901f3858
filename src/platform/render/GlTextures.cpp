#include "platform/render/GlTextures.h"

#include <fstream>

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "platform/objects/FatalError.h"
#include "platform/render/Atlas.h"
#include "platform/render/GlyphSheet.h"
#include "platform/render/Texture.h"

namespace {

constexpr int STRIP_ROWS = 32;

GLuint MakeTexture(int2 size, int levels) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
    // Blending two levels would double the work of a software rasteriser.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

void Write(int level, int2 position, int2 size, const void* texels) {
    glTexSubImage2D(GL_TEXTURE_2D, level, position.x, position.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, texels);
}

// Averages each square of four texels, in place and two channels at a time.
void Halve(uint32_t* texels, int2 size) {
    constexpr uint32_t PAIR = 0x00ff00ff;
    constexpr uint32_t ROUND = 0x00020002;
    uint32_t* out = texels;
    for (int y = 0; y < size.y; y += 2) {
        const uint32_t* upper = texels + y * size.x;
        const uint32_t* lower = upper + size.x;
        for (int x = 0; x < size.x; x += 2) {
            const uint32_t a = upper[x], b = upper[x + 1], c = lower[x], d = lower[x + 1];
            const uint32_t even = (a & PAIR) + (b & PAIR) + (c & PAIR) + (d & PAIR) + ROUND;
            const uint32_t odd = (a >> 8 & PAIR) + (b >> 8 & PAIR) + (c >> 8 & PAIR) + (d >> 8 & PAIR) + ROUND;
            *out++ = (even >> 2 & PAIR) | (odd >> 2 & PAIR) << 8;
        }
    }
}

void UploadPage(const Atlas::Page& page) {
    std::ifstream file(page.file, std::ios::binary);
    std::vector<uint32_t> strip(size_t(page.size.x) * STRIP_ROWS);
    for (int top = 0; top < page.size.y; top += STRIP_ROWS) {
        int2 size{page.size.x, std::min(STRIP_ROWS, page.size.y - top)};
        if (!file.read(reinterpret_cast<char*>(strip.data()), std::streamsize(size.x) * size.y * 4)) {
            throw FatalError(page.file.string() + ": is missing or cut short");
        }
        for (int level = 0; level < Atlas::MIP_LEVELS; ++level) {
            if (level > 0) {
                Halve(strip.data(), size);
                size /= 2;
            }
            Write(level, {0, (page.top + top) >> level}, size, strip.data());
        }
    }
}

GLuint UploadTexture(const Texture& texture) {
    std::vector<uint8_t> texels = texture.Pixels().Bytes();
    for (size_t i = 0; i < texels.size(); ++i) {
        if (i % 4 != 3) texels[i] = uint8_t((texels[i] * texels[i | 3] + 127) / 255);
    }
    const GLuint name = MakeTexture(texture.Size(), 1);
    Write(0, {}, texture.Size(), texels.data());
    return name;
}

}  // namespace

GlTextures::GlTextures() {
    const int2 size = Atlas::Current().Size();
    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    if (std::max(size.x, size.y) > limit) {
        throw FatalError(fmt::format("The graphics driver holds textures of {} texels; the art needs {} x {}", limit,
                                     size.x, size.y));
    }

    atlas = MakeTexture(size, Atlas::MIP_LEVELS);
    const std::vector<uint32_t> white(GlyphSheet::WHITE_SIZE * GlyphSheet::WHITE_SIZE, ~0u);
    Write(0, {}, int2(GlyphSheet::WHITE_SIZE), white.data());
    for (const Atlas::Page& page : Atlas::Current().Pages()) UploadPage(page);
}

GlTextures::~GlTextures() {
    glDeleteTextures(1, &atlas);
    for (const Uploaded& entry : uploaded) glDeleteTextures(1, &entry.name);
}

void GlTextures::Update() {
    std::erase_if(uploaded, [](const Uploaded& entry) {
        if (!entry.texture) glDeleteTextures(1, &entry.name);
        return !entry.texture;
    });

    glBindTexture(GL_TEXTURE_2D, atlas);
    for (const GlyphSheet::Patch& patch : GlyphSheet::Current().TakePatches()) {
        std::vector<uint32_t> texels(patch.field.texels.size());
        std::ranges::transform(patch.field.texels, texels.begin(), [](uint8_t value) { return value * 0x01010101u; });
        Write(0, patch.position, patch.field.size, texels.data());
    }
}

int2 GlTextures::Bind(const Texture* texture) {
    if (!texture) {
        glBindTexture(GL_TEXTURE_2D, atlas);
        return Atlas::Current().Size();
    }
    const auto found = std::ranges::find_if(uploaded, [=](const Uploaded& entry) { return entry.texture == texture; });
    if (found == uploaded.end()) {
        uploaded.push_back({texture, UploadTexture(*texture)});
    } else {
        glBindTexture(GL_TEXTURE_2D, found->name);
    }
    return texture->Size();
}
