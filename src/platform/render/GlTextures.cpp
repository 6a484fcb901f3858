/*
 * Keeps GL's copies of the sheet and of the run-time textures in step with the engine's. Update
 * writes the sheet's pending sprites and letters into the sheet texture, and Bind uploads a
 * run-time texture the first time it is asked for. The upload helpers write to whatever is bound
 * to GL_TEXTURE_2D, so a bind or MakeTexture has to come before them. The constructor settles
 * blueFirst once, because a texture's format and the order of the texels written to it must agree.
 */
#include "platform/render/GlTextures.h"

#include <optional>
#include <span>
#include <utility>

#include <GLES3/gl3.h>
#include <fmt/core.h>
// after the core header, which it builds on
#include <GLES2/gl2ext.h>

#include "platform/objects/FatalError.h"
#include "platform/render/Atlas.h"
#include "platform/render/GlContext.h"
#include "platform/render/PageFile.h"
#include "platform/render/Sheet.h"
#include "platform/render/Texture.h"

namespace {

GLuint MakeTexture(int2 size, bool blueFirst) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    if (blueFirst) {
        // GL_BGRA_EXT is an unsized format, which glTexImage2D takes but glTexStorage2D does not.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, size.x, size.y, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
    } else {
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    }
    // GL's default filter expects mipmaps, and a texture from glTexImage2D with level 0 alone
    // would be incomplete under it.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

// Texels come in red first; with `blueFirst` they are turned round in place on the way.
void Write(int2 position, int2 size, std::span<uint32_t> texels, bool blueFirst) {
    if (blueFirst) {
        // Red and blue change places while green and alpha stay: 0xff102030 becomes 0xff302010.
        for (uint32_t& texel : texels) texel = (texel & 0xff00ff00) | (texel >> 16 & 0xff) | (texel & 0xff) << 16;
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, position.x, position.y, size.x, size.y, blueFirst ? GL_BGRA_EXT : GL_RGBA,
                    GL_UNSIGNED_BYTE, texels.data());
}

// Averages each square of four texels, in place and two channels at a time.
void Halve(uint32_t* texels, int2 size) {
    // Each channel gets 16 bits to itself, and four texels plus the rounding come to at most 4 *
    // 255 + 2 = 1022, so no sum spills into its neighbour. Values 1, 2, 2, 2 give (7 + 2) >> 2 =
    // 2.
    constexpr uint32_t PAIR = 0x00ff00ff;
    constexpr uint32_t ROUND = 0x00020002;
    // Writing never overtakes reading, so one buffer will do. The result is packed at the front
    // with rows of size.x / 2, and an odd last row or column is dropped: 5 × 3 becomes 2 × 1.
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

void UploadArt(const Sheet::Pending::Art& art, const PageFile& file, bool blueFirst) {
    if (!file.Readable()) FailToRead(Atlas::Current().Pages()[size_t(art.page)]);
    std::vector<uint32_t> texels(size_t(art.size.x * art.size.y));
    file.Copy(art.source, art.size, texels.data());

    // Each pass must be told the size that the last one left: 40 × 24 with two halvings goes
    // through 20 × 12 to 10 × 6, and only those first 60 texels are uploaded.
    for (int done = 0; done < art.halvings; ++done) Halve(texels.data(), art.size >> done);
    const int2 size = art.size >> art.halvings;
    Write(art.position, size, std::span(texels).first(size_t(size.x * size.y)), blueFirst);
}

void UploadLetter(const Sheet::Pending::Letter& letter, bool blueFirst) {
    std::vector<uint32_t> texels(letter.field.texels.size());
    // Repeats the value in all four channels, 0x80 becoming 0x80808080, so the turn for blueFirst
    // leaves it unchanged.
    std::ranges::transform(letter.field.texels, texels.begin(), [](uint8_t value) { return value * 0x01010101u; });
    Write(letter.position, letter.field.size, texels, blueFirst);
}

GLuint UploadTexture(const Texture& texture, bool blueFirst) {
    const std::vector<uint8_t> bytes = texture.Pixels().Bytes();
    std::vector<uint32_t> texels(bytes.size() / 4);
    for (size_t i = 0; i < texels.size(); ++i) {
        const uint8_t* const texel = &bytes[i * 4];
        // Rounds to the nearest: 255 at alpha 128 gives (32640 + 127) / 255 = 128, and at alpha
        // 255 a channel keeps its value.
        const auto premultiplied = [&](int channel) { return uint32_t((texel[channel] * texel[3] + 127) / 255); };
        texels[i] = premultiplied(0) | premultiplied(1) << 8 | premultiplied(2) << 16 | uint32_t(texel[3]) << 24;
    }
    // The new texture stays bound, which both the Write below and Bind rely on.
    const GLuint name = MakeTexture(texture.Size(), blueFirst);
    Write({}, texture.Size(), texels, blueFirst);
    return name;
}

}  // namespace

// A broken page shows at the start, not when one of its sprites is first drawn.
GlTextures::GlTextures() : blueFirst(GlContext::Offers("GL_EXT_texture_format_BGRA8888")) {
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

bool GlTextures::Update() {
    // The predicate runs once for each entry, so each GL name is deleted once, just before its
    // entry goes.
    const bool freed = std::erase_if(uploaded, [](const Uploaded& entry) {
                           if (!entry.texture) glDeleteTextures(1, &entry.name);
                           return !entry.texture;
                       }) > 0;

    Sheet& plan = Sheet::Current();
    const bool remade = plan.Size() != sheetSize;
    if (remade) RemakeSheet(plan.Size());
    const bool startedOver = std::exchange(sheetGeneration, plan.Generation()) != plan.Generation();
    // Bind may have left a run-time texture bound since the last update, and the uploads below
    // must land on the sheet.
    glBindTexture(GL_TEXTURE_2D, sheet);
    const Sheet::Pending pending = plan.TakePending();
    // Page by page, each mapped once for all that it brings and one at a time, since what is touched counts as the
    // game's memory while it is mapped.
    std::vector<const Sheet::Pending::Art*> art;
    for (const Sheet::Pending::Art& each : pending.art) art.push_back(&each);
    // The pointers stay good because `pending` is not changed while they are in use. Sorting
    // brings the art of one page together, so its file is opened once.
    std::ranges::stable_sort(art, {}, &Sheet::Pending::Art::page);
    std::optional<PageFile> file;
    int mapped = -1;
    for (const Sheet::Pending::Art* each : art) {
        if (each->page != mapped) {
            file.reset();
            file.emplace(Atlas::Current().Pages()[size_t(each->page)]);
            mapped = each->page;
        }
        UploadArt(*each, *file, blueFirst);
    }
    for (const Sheet::Pending::Letter& letter : pending.letters) UploadLetter(letter, blueFirst);
    return freed || remade || startedOver;
}

int2 GlTextures::Bind(const Texture* texture) {
    if (!texture) {
        glBindTexture(GL_TEXTURE_2D, sheet);
        return sheetSize;
    }
    const auto found = std::ranges::find_if(uploaded, [=](const Uploaded& entry) { return entry.texture == texture; });
    if (found == uploaded.end()) {
        uploaded.push_back({texture, UploadTexture(*texture, blueFirst)});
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
    sheet = MakeTexture(size, blueFirst);
    sheetSize = size;
    // New storage has no white square yet, so it is written again each time. All bits set is
    // opaque white in either channel order.
    std::vector<uint32_t> white(Sheet::WHITE_SIZE * Sheet::WHITE_SIZE, ~0u);
    Write({}, int2(Sheet::WHITE_SIZE), white, blueFirst);
}
