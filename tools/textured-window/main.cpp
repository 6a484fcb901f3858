// The floor that the game's drawing is held against: the bare window (tools/bare-window), showing one opaque textured
// quad over all of it 60 times a second. Without a GPU it costs what filling the window from a texture costs, and so
// tells what the game's frames cost beyond that. It logs the same line as the game.

#include <array>
#include <cstdint>
#include <vector>

#include "bare-window/BareWindow.h"

namespace {

constexpr int TEXTURE_SIZE = 1024;

constexpr const char* VERTEX_SHADER = R"(#version 300 es
layout(location = 0) in vec2 corner;
out vec2 uv;
void main() {
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
    uv = corner;
})";

constexpr const char* FRAGMENT_SHADER = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
in vec2 uv;
out vec4 color;
void main() {
    color = texture(picture, uv);
})";

// A soft pattern, so that filtering does real work on every pixel.
void MakeTexture() {
    std::vector<uint32_t> texels(size_t(TEXTURE_SIZE) * TEXTURE_SIZE);
    for (int y = 0; y < TEXTURE_SIZE; ++y) {
        for (int x = 0; x < TEXTURE_SIZE; ++x) {
            const uint32_t red = uint32_t(x * 255 / TEXTURE_SIZE);
            const uint32_t green = uint32_t(y * 255 / TEXTURE_SIZE);
            const uint32_t blue = uint32_t((x ^ y) & 0xff);
            texels[size_t(y) * TEXTURE_SIZE + size_t(x)] = 0xff000000u | blue << 16 | green << 8 | red;
        }
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, TEXTURE_SIZE, TEXTURE_SIZE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, TEXTURE_SIZE, TEXTURE_SIZE, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
}

void PrepareQuad() {
    BareWindow::UseProgram(VERTEX_SHADER, FRAGMENT_SHADER);

    static constexpr std::array<float, 8> CORNERS{0, 0, 1, 0, 0, 1, 1, 1};
    GLuint vertexArray = 0;
    GLuint buffer = 0;
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof CORNERS, CORNERS.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glDisable(GL_BLEND);
    glDisable(GL_DITHER);
}

}  // namespace

int main() {
    SDL_Window* const window = BareWindow::Open("Textured window");
    if (!window) return 1;
    MakeTexture();
    PrepareQuad();
    BareWindow::Run(window, [] { glDrawArrays(GL_TRIANGLE_STRIP, 0, 4); });
}
