/*
 * Finds sprites by name in the current atlas, and makes the white one, which needs no atlas, on
 * first use.
 */
#include "platform/render/Sprite.h"

#include "platform/objects/FatalError.h"
#include "platform/render/Atlas.h"
#include "platform/render/Sheet.h"

const Sprite& Sprite::Named(std::string_view name) {
    const Sprite* const sprite = Find(name);
    if (!sprite) throw FatalError("atlas/sprites.json: there is no sprite \"" + std::string(name) + "\"");
    return *sprite;
}

const Sprite* Sprite::Find(std::string_view name) {
    return Atlas::Current().Find(name);
}

const Sprite& Sprite::White() {
    // Both uv corners are the middle of the white square, (2, 2) of 4 by 4, so filtering meets
    // only white.
    static const float2 texel{Sheet::WHITE_SIZE / 2.0f};
    static const Sprite white{
        .name = "white",
        .size = float2(PIXELS_PER_UNIT),
        .pivot = float2(PIXELS_PER_UNIT / 2),
        .uv = {texel, texel},
        .opaqueSlices = ALL_SLICES,
    };
    return white;
}
