// The floor that the game's drawing is held against: the bare window (tools/bare-window), showing one opaque textured
// quad over all of it 60 times a second. Without a GPU it costs what filling the window from a texture costs, and so
// tells what the game's frames cost beyond that. It logs the same line as the game.

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <thread>
#include <vector>

#include <GLES3/gl3.h>
#include <SDL.h>

namespace {

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;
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

GLuint Compile(GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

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
    const GLuint program = glCreateProgram();
    glAttachShader(program, Compile(GL_VERTEX_SHADER, VERTEX_SHADER));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, FRAGMENT_SHADER));
    glLinkProgram(program);
    glUseProgram(program);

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
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* const window = SDL_CreateWindow("Textured window", 0, 0, WIDTH, HEIGHT, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) {
        std::fprintf(stderr, "%s\n", SDL_GetError());
        return 1;
    }
    MakeTexture();
    PrepareQuad();

    for (bool first = true; !SDL_QuitRequested(); first = false) {
        const auto next = std::chrono::steady_clock::now() + std::chrono::microseconds(1'000'000 / 60);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        glFlush();
        SDL_GL_SwapWindow(window);
        if (first) std::fputs("The first frame is on screen\n", stderr);
        std::this_thread::sleep_until(next);
    }
    SDL_Quit();
}
