#pragma once

#include <cstdint>
#include <vector>

#include "platform/objects/Math.h"
#include "platform/objects/Ref.h"

class Texture;

// The GL side of the Sheet and of the run-time textures. Sprites go from their page files straight to GL.
class GlTextures {
public:
    GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;
    ~GlTextures();

    // Takes in the newly placed sprites and glyphs, and frees the textures whose owners are gone. True when a texel
    // that the last list could have shown may have changed: new places on the sheet are never among those.
    bool Update();

    // Binds a texture, or the sheet for none, and gives its size.
    int2 Bind(const Texture* texture);

private:
    struct Uploaded {
        Ref<const Texture> texture;
        uint32_t name;
    };

    void RemakeSheet(int2 size);

    // Mesa's software rasteriser samples a texture that keeps blue first faster, so GL gets them so where it takes
    // them.
    bool blueFirst;
    uint32_t sheet = 0;
    int2 sheetSize;
    uint32_t sheetGeneration = 0;
    std::vector<Uploaded> uploaded;
};
