#pragma once

#include <cstdint>
#include <vector>

#include "platform/objects/Math.h"
#include "platform/objects/Ref.h"

class Texture;

// The GL side of the atlas and of the run-time textures. Pages go from their files to GL a strip at a time, so that no
// copy of one is ever held.
class GlTextures {
public:
    GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;
    ~GlTextures();

    // Takes in the newly drawn glyphs, and frees the textures whose owners are gone.
    void Update();

    // Binds a texture, or the atlas for none, and gives its size.
    int2 Bind(const Texture* texture);

private:
    struct Uploaded {
        Ref<const Texture> texture;
        uint32_t name;
    };

    uint32_t atlas = 0;
    std::vector<Uploaded> uploaded;
};
