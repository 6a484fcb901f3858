#pragma once

#include "platform/objects/Ref.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Sprite.h"

// A picture made while the game runs, such as a download, to be shown as a sprite. It costs draw calls of its own, and
// must outlive whatever shows it.
class Texture : public Tracked {
public:
    explicit Texture(Bitmap pixels) : bitmap(std::move(pixels)) {
        const float2 size = bitmap.Size();
        sprite = {.size = size, .pivot = size / 2.0f, .uv = {{0, size.y}, {size.x, 0}}, .texture = this};
    }
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int2 Size() const { return bitmap.Size(); }
    const Bitmap& Pixels() const { return bitmap; }

    // All of it, with the pivot in the middle.
    const Sprite& AsSprite() const { return sprite; }

private:
    Bitmap bitmap;
    Sprite sprite;
};
