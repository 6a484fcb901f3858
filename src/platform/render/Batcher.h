#pragma once

#include <optional>
#include <vector>

#include "platform/render/Bitmap.h"
#include "platform/render/GlContext.h"
#include "platform/render/GlTextures.h"
#include "platform/render/Occlusion.h"
#include "platform/render/ProgramCache.h"
#include "platform/render/Repaint.h"

// Hands a DrawList to GL: the one shader, its buffers and the off-screen target with its depth buffer, which keeps the
// last frame so that only what changes is drawn again, and the copy of that target into the window. It uses the host's
// context, or else opens a hidden one.
class Batcher {
public:
    Batcher();
    Batcher(const Batcher&) = delete;
    Batcher& operator=(const Batcher&) = delete;
    ~Batcher();

    // With the list's bottom left corner at `origin`; the rest of the window turns black.
    void DrawToWindow(const DrawList& list, int2 origin);

    void DrawOffscreen(const DrawList& list);
    Bitmap ReadOffscreen() const;

private:
    void DrawIntoTarget(const DrawList& list);
    void Upload(const DrawList& list, const std::vector<uint32_t>& indices);
    void Draw(const DrawList& list);
    void DrawInOrder(const DrawList& list);

    std::optional<GlContext> ownContext;
    GlTextures textures;

    ProgramCache::Trial trial;  // of the programs kept in the cache folder
    bool rehearse = false;      // the first frame's shaders, on a start that found no program kept
    uint32_t program = 0;
    int pixelSizeUniform = 0;
    int texelSizeUniform = 0;
    uint32_t vertexArray = 0;
    uint32_t vertexBuffer = 0;
    uint32_t indexBuffer = 0;
    Occlusion occlusion;  // what goes to GL
    Repaint repaint;      // and where

    uint32_t copyProgram = 0;  // of the target into the window
    uint32_t copyVertexArray = 0;

    bool targetDrawn = false;
    bool drawnOnce = false;
    bool frameBlueFirst;  // where GL can draw so
    uint32_t framebuffer = 0;
    uint32_t frameTexture = 0;
    uint32_t depthbuffer = 0;
    int2 offscreenSize;
};
