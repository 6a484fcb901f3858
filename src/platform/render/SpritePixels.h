#pragma once

#include "platform/render/Bitmap.h"

struct Sprite;

// A copy of the texels that a sprite shows. For a sprite of the atlas this reads its page from the disk.
Bitmap SpritePixels(const Sprite& sprite);
