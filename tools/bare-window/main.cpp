// The floor that the benchmarks hold the game against: an SDL window with an OpenGL ES 3.0 context, cleared 60 times a
// second until it is told to end. It is as large as the game's window in those benchmarks, and logs the same line.

#include <chrono>
#include <cstdio>
#include <thread>

#include <GLES3/gl3.h>
#include <SDL.h>

int main() {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* const window = SDL_CreateWindow("Bare window", 0, 0, 540, 960, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) {
        std::fprintf(stderr, "%s\n", SDL_GetError());
        return 1;
    }

    for (bool first = true; !SDL_QuitRequested(); first = false) {
        const auto next = std::chrono::steady_clock::now() + std::chrono::microseconds(1'000'000 / 60);
        glClear(GL_COLOR_BUFFER_BIT);
        glFlush();
        SDL_GL_SwapWindow(window);
        if (first) std::fputs("The first frame is on screen\n", stderr);
        std::this_thread::sleep_until(next);
    }
    SDL_Quit();
}
