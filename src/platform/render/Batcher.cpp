#include "platform/render/Batcher.h"

#include <cstddef>
#include <exception>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>
// after the core header, which it builds on
#include <GLES2/gl2ext.h>

#include "platform/objects/Engine.h"
#include "platform/objects/FatalError.h"
#include "platform/render/DrawList.h"
#include "platform/render/ProgramCache.h"

namespace {

// Every vertex lies on the screen (w is 1), so its values can be interpolated without perspective, which is the same
// for less work on every pixel, where the driver takes that.
constexpr const char* AFFINE = R"(#version 300 es
#extension GL_NV_shader_noperspective_interpolation : require
#define AFFINE noperspective
)";
constexpr const char* PERSPECTIVE = R"(#version 300 es
#define AFFINE
)";

constexpr const char* VERTEX_SHADER = R"(
uniform vec2 pixelSize;
uniform vec2 texelSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 vertexMultiply;
layout(location = 3) in vec3 vertexAdd;
layout(location = 4) in vec2 vertexEdge;
layout(location = 5) in float depth;
AFFINE out vec2 uv;
AFFINE out vec4 multiply;
flat out vec3 add;
flat out vec2 edge;

void main() {
    gl_Position = vec4(position * pixelSize * 2.0 - 1.0, depth * 2.0 - 1.0, 1.0);
    uv = texel * texelSize;
    multiply = vertexMultiply;
    add = vertexAdd;
    edge = vertexEdge;
})";

// One fetch and no branch: a software rasteriser pays for every instruction on every pixel.
constexpr const char* FRAGMENT_SHADER = R"(
precision highp float;
uniform highp sampler2D picture;
AFFINE in vec2 uv;
AFFINE in vec4 multiply;
flat in vec3 add;
flat in vec2 edge;
out vec4 color;

void main() {
    vec4 t = clamp(texture(picture, uv) * edge.x + edge.y, 0.0, 1.0);
    color = t * multiply + vec4(add * t.a, 0.0);
})";

// The frame goes into the window by a draw of a program of ours rather than by a blit: Mesa's software rasteriser
// compiles the shader of a blit anew in every process, which took some 45 ms of the first frame, where it keeps what it
// compiled of a program between starts. A quad over the viewport, each pixel the texel under it unchanged, with the
// target kept blue first as a window keeps its pixels, also costs it less than the blit did.
constexpr const char* COPY_VERTEX_SHADER = R"(
out vec2 uv;

void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* COPY_FRAGMENT_SHADER = R"(
precision highp float;
uniform highp sampler2D frame;
in vec2 uv;
out vec4 color;

void main() {
    color = texture(frame, uv);
})";

std::optional<GlContext> ContextUnlessThereIsOne() {
    if (GlContext::Exists()) return std::nullopt;
    return std::make_optional<GlContext>();
}

const char* Header() {
    return GlContext::Offers("GL_NV_shader_noperspective_interpolation") ? AFFINE : PERSPECTIVE;
}

void AttachShader(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    const std::array<const char*, 2> parts{Header(), source};
    glShaderSource(shader, GLsizei(parts.size()), parts.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

// Throws when the driver refuses it.
void Link(GLuint program, const char* vertexShader, const char* fragmentShader) {
    AttachShader(program, GL_VERTEX_SHADER, vertexShader);
    AttachShader(program, GL_FRAGMENT_SHADER, fragmentShader);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 256> problem{};
        glGetProgramInfoLog(program, problem.size(), nullptr, problem.data());
        const std::string text = problem.data();
        throw FatalError("The graphics driver refuses the game's shader: " + text.substr(0, text.find('\n')));
    }
}

// `keptAs` names the file of the cache folder that keeps it. `compiled` is set when it was compiled from GLSL instead.
GLuint MakeProgram(ProgramCache::Trial& trial, const char* vertexShader, const char* fragmentShader,
                   std::string_view keptAs, bool* compiled = nullptr) {
    const GLuint program = glCreateProgram();
    ProgramCache cache(trial, keptAs, std::string(Header()) + vertexShader + fragmentShader);
    if (cache.Load(program)) return program;
    glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    Link(program, vertexShader, fragmentShader);
    cache.Store(program);
    if (compiled) *compiled = true;
    return program;
}

// The state that every draw starts from.
void SetUpDrawing() {
    glDisable(GL_DITHER);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
}

GLuint MakeFrameTexture() {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return texture;
}

void AllocateFrame(GLuint texture, int2 size, bool blueFirst) {
    glBindTexture(GL_TEXTURE_2D, texture);
    const GLenum format = blueFirst ? GL_BGRA_EXT : GL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, 0, blueFirst ? GL_BGRA_EXT : GL_RGBA8, size.x, size.y, 0, format, GL_UNSIGNED_BYTE,
                 nullptr);
}

// False when the framebuffer cannot be drawn into so.
bool AttachFrame(GLuint texture, int2 size, bool blueFirst) {
    AllocateFrame(texture, size, blueFirst);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void DescribeAttribute(GLuint location, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(DrawList::Vertex),
                          reinterpret_cast<const void*>(offset));
}

void DescribeVertices() {
    using Vertex = DrawList::Vertex;
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, multiply));
    DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, add));
    DescribeAttribute(4, 2, GL_FLOAT, offsetof(Vertex, edge));
    DescribeAttribute(5, 1, GL_FLOAT, offsetof(Vertex, depth));
}

template <class T>
void Fill(GLenum buffer, const std::vector<T>& items) {
    glBufferData(buffer, GLsizeiptr(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

void Clear(const Color& color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void DrawTriangles(size_t firstIndex, size_t indexCount) {
    glDrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
}

// Over the viewport.
void DrawCopy(GLuint program, GLuint vertexArray, GLuint frame) {
    glDisable(GL_BLEND);
    glUseProgram(program);
    glBindVertexArray(vertexArray);
    glBindTexture(GL_TEXTURE_2D, frame);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

// Mesa's software rasteriser compiles a variant of a shader for each state that it draws with, on the thread that
// draws, when a draw first needs it, and keeps it in its cache on disk. On a machine's very first start that cache is
// empty, and the first frame would wait for the variants of the game's shaders and then for the copy's. Two contexts on
// threads of their own draw with the same programs and states meanwhile, and the frame's own draws then find much of
// that in the cache. Neither draws a pixel that anyone sees, and each context takes what it made with it as it goes.
// What fails here fails the frame's own drawing too, which reports it.

// The variant of the game's vertex shader depends on the vertices' layout, not on the target: into depth alone, where
// the fragment shader's variant costs little.
void RehearseVertices() {
    const GLuint program = glCreateProgram();
    Link(program, VERTEX_SHADER, FRAGMENT_SHADER);
    glUseProgram(program);
    GLuint vertexArray = 0, vertexBuffer = 0, framebuffer = 0, depthbuffer = 0;
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    Fill(GL_ARRAY_BUFFER, std::vector<DrawList::Vertex>(3));
    DescribeVertices();
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGenRenderbuffers(1, &depthbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, depthbuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, 1, 1);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthbuffer);
    glViewport(0, 0, 1, 1);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glFinish();
}

// The copy's variants depend on the window's format and on the frame's texture, and its state is that of the first
// frame, whose blended pass leaves depth unwritten: into a window of the shown one's format, from a texture like the
// frame's, with a scissor that lets nothing through.
void RehearseCopy(int2 frameSize, bool blueFirst) {
    const GLuint program = glCreateProgram();
    Link(program, COPY_VERTEX_SHADER, COPY_FRAGMENT_SHADER);
    SetUpDrawing();
    glDepthMask(GL_FALSE);
    const GLuint frame = MakeFrameTexture();
    AllocateFrame(frame, frameSize, blueFirst);
    GLuint vertexArray = 0;
    glGenVertexArrays(1, &vertexArray);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 0, 0);
    DrawCopy(program, vertexArray, frame);
    glFinish();
}

// Only llvmpipe compiles variants as it draws, and keeps them on disk. A GPU's driver gains nothing by the rehearsals,
// and they would cost it two contexts.
bool CompilesVariantsAsItDraws() {
    const auto* const renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer && std::string_view(renderer).find("llvmpipe") != std::string_view::npos;
}

void RehearseFirstFrame(GlContext::Aside& aside, int2 frameSize, bool blueFirst) {
    const std::array<std::function<void()>, 2> rehearsals{RehearseVertices,
                                                          [=] { RehearseCopy(frameSize, blueFirst); }};
    for (const std::function<void()>& rehearsal : rehearsals) {
        aside.Run([rehearsal] {
            try {
                rehearsal();
            } catch (const std::exception&) {
            }
        });
    }
}

}  // namespace

Batcher::Batcher()
    : ownContext(ContextUnlessThereIsOne()),
      trial(Engine::Exists() ? Engine::Options().cacheDir : std::filesystem::path()),
      program(MakeProgram(trial, VERTEX_SHADER, FRAGMENT_SHADER, "shader.bin", &rehearse)),
      frameBlueFirst(GlContext::Offers("GL_EXT_texture_format_BGRA8888")) {
    glUseProgram(program);
    pixelSizeUniform = glGetUniformLocation(program, "pixelSize");
    texelSizeUniform = glGetUniformLocation(program, "texelSize");

    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    DescribeVertices();

    glGenVertexArrays(1, &copyVertexArray);

    glGenFramebuffers(1, &framebuffer);
    frameTexture = MakeFrameTexture();
    glGenRenderbuffers(1, &depthbuffer);
    SetUpDrawing();
}

Batcher::~Batcher() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &frameTexture);
    glDeleteRenderbuffers(1, &depthbuffer);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteVertexArrays(1, &copyVertexArray);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteProgram(program);
    glDeleteProgram(copyProgram);
}

// The frame is drawn off screen, where the last one stays, and copied into the window.
void Batcher::DrawToWindow(const DrawList& list, int2 origin) {
    DrawIntoTarget(list);
    if (origin != int2()) Clear(Color::Hex(0x000000));
    glViewport(origin.x, origin.y, list.Size().x, list.Size().y);
    // Made when first needed, since drawing off screen never does.
    if (!copyProgram) copyProgram = MakeProgram(trial, COPY_VERTEX_SHADER, COPY_FRAGMENT_SHADER, "copy-shader.bin");
    DrawCopy(copyProgram, copyVertexArray, frameTexture);
}

void Batcher::DrawOffscreen(const DrawList& list) {
    DrawIntoTarget(list);
    glFinish();
}

// The window's framebuffer is bound again for drawing at the end, as presenting needs on some systems.
void Batcher::DrawIntoTarget(const DrawList& list) {
    // The last frame has been finished, or handed to the window, with what the driver took from the cache.
    if (std::exchange(targetDrawn, true)) trial.Passed();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (offscreenSize != list.Size()) {
        offscreenSize = list.Size();
        if (!AttachFrame(frameTexture, offscreenSize, frameBlueFirst)) {
            AttachFrame(frameTexture, offscreenSize, frameBlueFirst = false);
        }
        glBindRenderbuffer(GL_RENDERBUFFER, depthbuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, offscreenSize.x, offscreenSize.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthbuffer);
    }
    // Joined once the target is drawn, before anything goes into the window.
    std::optional<GlContext::Aside> rehearsals;
    if (std::exchange(rehearse, false) && CompilesVariantsAsItDraws()) {
        RehearseFirstFrame(rehearsals.emplace(), offscreenSize, frameBlueFirst);
    }
    Draw(list);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
}

Bitmap Batcher::ReadOffscreen() const {
    Bitmap bitmap(offscreenSize);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, offscreenSize.x, offscreenSize.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Row(0));
    for (int top = 0, bottom = offscreenSize.y - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(bitmap.Row(top), bitmap.Row(top + 1), bitmap.Row(bottom));
    }
    return bitmap;
}

void Batcher::Upload(const DrawList& list, const std::vector<uint32_t>& indices) {
    Fill(GL_ARRAY_BUFFER, list.Vertices());
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices);
    glUniform2f(pixelSizeUniform, 1 / float(list.Size().x), 1 / float(list.Size().y));
}

// The opaque triangles go first and nearest first, so that each pixel is shaded once by the nearest of them and the
// depth test keeps everything else from what they cover. Where the target still shows what the list would draw, the
// depth buffer starts at the nearest, so that nothing is drawn there either.
void Batcher::Draw(const DrawList& list) {
    glUseProgram(program);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    const bool texturesChanged = textures.Update();
    glViewport(0, 0, list.Size().x, list.Size().y);
    occlusion.Sort(list);
    repaint.Compare(occlusion, list.Size(), list.background, texturesChanged);
    if (repaint.Everything()) {
        Clear(list.background);
    } else {
        occlusion.LeaveOut([&](const Rect& bounds) { return repaint.Kept(bounds); });
        glDepthMask(GL_TRUE);
        glClearDepthf(0);
        glClear(GL_DEPTH_BUFFER_BIT);
        glClearDepthf(1);
        glEnable(GL_SCISSOR_TEST);
        for (const Rect& changed : repaint.Changed()) {
            const int2 low(changed.min), high(changed.max);
            glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
            Clear(list.background);
        }
        glDisable(GL_SCISSOR_TEST);
    }
    if (occlusion.Indices().empty()) return;
    if (!std::exchange(drawnOnce, true)) return DrawInOrder(list);
    Upload(list, occlusion.Indices());

    const size_t opaque = occlusion.OpaqueIndexCount();
    if (opaque > 0) {
        glDisable(GL_BLEND);
        const float2 sheetSize = textures.Bind(nullptr);
        glUniform2f(texelSizeUniform, 1 / sheetSize.x, 1 / sheetSize.y);
        DrawTriangles(0, opaque);
    }
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    for (const DrawList::Batch& batch : occlusion.Batches()) {
        if (batch.indexCount == 0) continue;
        const float2 textureSize = textures.Bind(batch.texture);
        glUniform2f(texelSizeUniform, 1 / textureSize.x, 1 / textureSize.y);
        DrawTriangles(opaque + batch.firstIndex, batch.indexCount);
    }
}

// The first list is drawn in one pass, all of it blended in the order of adding, which is the picture that the two
// passes give: an opaque triangle replaces what lies under it. Mesa's software rasteriser compiles a variant of the
// shader for each state that it draws with, some 40 ms each on a machine's very first start, and so it compiles one
// before the first frame is on screen instead of two. The second frame compiles the other.
void Batcher::DrawInOrder(const DrawList& list) {
    std::vector<uint32_t> ordered;
    std::vector<DrawList::Batch> runs;  // of one texture each
    const std::vector<uint32_t>& indices = occlusion.Indices();
    occlusion.InOrder([&](size_t first, const DrawList::Batch* batch) {
        const Texture* const texture = batch ? batch->texture : nullptr;
        if (runs.empty() || runs.back().texture != texture) runs.push_back({texture, uint32_t(ordered.size()), 0});
        ordered.insert(ordered.end(), indices.begin() + ptrdiff_t(first), indices.begin() + ptrdiff_t(first) + 3);
        runs.back().indexCount += 3;
    });
    Upload(list, ordered);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    for (const DrawList::Batch& run : runs) {
        const float2 textureSize = textures.Bind(run.texture);
        glUniform2f(texelSizeUniform, 1 / textureSize.x, 1 / textureSize.y);
        DrawTriangles(run.firstIndex, run.indexCount);
    }
}
