/*
 * Draws a sprite at its own scale or, when `size` is set, sliced to fill it.
 */
#include "platform/render/SpriteRenderer.h"

Rect SpriteRenderer::LocalBounds() const {
    if (!sprite) return {};
    // The bounds are taken around the pivot, so stretching leaves it on the object's origin.
    const float2 scale = size ? *size / sprite->size : float2(UnitsPerPixel());
    return {sprite->Bounds().min * scale, sprite->Bounds().max * scale};
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite) return;
    if (size) {
        list.AddSliced(*sprite, LocalBounds(), Owner().ToWorld(), PaintWith(color), UnitsPerPixel());
    } else {
        list.AddSprite(*sprite, ArtToWorld(), PaintWith(color));
    }
}
