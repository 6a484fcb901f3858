/*
 * Copies a sprite's texels out of its texture or, for a sprite of the atlas, out of its page file,
 * dividing the colours by their alpha on the way.
 */
#include "platform/render/SpritePixels.h"

#include <stdexcept>

#include "platform/render/Atlas.h"
#include "platform/render/PageFile.h"
#include "platform/render/Texture.h"

namespace {

void Unpremultiply(uint8_t* row, int width) {
    for (uint8_t* pixel = row; pixel < row + width * 4; pixel += 4) {
        // Adding half of alpha rounds to nearest: 64 at alpha 128 gives 16384 / 128 = 128. At
        // alpha 0 the colour stays as it is, as nothing can be divided by it.
        const int alpha = pixel[3];
        for (int i = 0; alpha > 0 && i < 3; ++i)
            pixel[i] = uint8_t(std::min(255, (pixel[i] * 255 + alpha / 2) / alpha));
    }
}

Bitmap ReadFromPage(const Atlas::Page& page, int2 topLeft, int2 size) {
    const PageFile file(page);
    if (!file.Readable()) throw std::runtime_error("Cannot read " + page.file.string());
    Bitmap bitmap(size);
    file.Copy(topLeft, size, bitmap.Row(0));
    for (int y = 0; y < size.y; ++y) Unpremultiply(bitmap.Row(y), size.x);
    return bitmap;
}

}  // namespace

Bitmap SpritePixels(const Sprite& sprite) {
    if (sprite.texture) return sprite.texture->Pixels();
    if (sprite.page >= 0) {
        // The y of `uv` may run downwards, hence the abs for the size.
        const int2 topLeft = glm::round(sprite.Uv({0, 1}));
        return ReadFromPage(Atlas::Current().Pages()[sprite.page], topLeft, glm::round(glm::abs(sprite.uv.Size())));
    }
    // Only the white sprite lies on no page.
    Bitmap white({1, 1});
    white.SetPixel({0, 0}, Color());
    return white;
}
