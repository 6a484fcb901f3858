#pragma once

#include <chrono>
#include <cstdio>
#include <thread>
#include <utility>

#include <GLES3/gl3.h>
#include <SDL.h>

// What the floor programs share: a window of the game's size in the benchmarks, with an OpenGL ES 3.0 context, shown
// 60 times a second until it is told to end. Each logs the same line as the game when its first frame is on screen.
namespace BareWindow {

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;

// Null when there is none, after saying why.
inline SDL_Window* Open(const char* title) {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* const window = SDL_CreateWindow(title, 0, 0, WIDTH, HEIGHT, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) {
        std::fprintf(stderr, "%s\n", SDL_GetError());
        return nullptr;
    }
    return window;
}

// Compiles and links the two stages, and draws with them from then on.
inline void UseProgram(const char* vertexShader, const char* fragmentShader) {
    const GLuint program = glCreateProgram();
    for (const auto& [stage, source] :
         {std::pair{GL_VERTEX_SHADER, vertexShader}, {GL_FRAGMENT_SHADER, fragmentShader}}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    glUseProgram(program);
}

template <class Draw>
void Run(SDL_Window* window, const Draw& draw) {
    for (bool first = true; !SDL_QuitRequested(); first = false) {
        const auto next = std::chrono::steady_clock::now() + std::chrono::microseconds(1'000'000 / 60);
        draw();
        glFlush();
        SDL_GL_SwapWindow(window);
        if (first) std::fputs("The first frame is on screen\n", stderr);
        std::this_thread::sleep_until(next);
    }
    SDL_Quit();
}

}  // namespace BareWindow
