// The floor that the benchmarks hold the game against: an SDL window with an OpenGL ES 3.0 context, cleared and with
// one triangle drawn on it by a minimal shader 60 times a second until it is told to end. It is as large as the game's
// window in those benchmarks, and logs the same line.

#include "BareWindow.h"

namespace {

constexpr const char* VERTEX_SHADER = R"(#version 300 es
void main() {
    gl_Position = vec4(vec2(gl_VertexID & 1, gl_VertexID >> 1) - 0.5, 0.0, 1.0);
})";

constexpr const char* FRAGMENT_SHADER = R"(#version 300 es
precision mediump float;
out vec4 color;
void main() {
    color = vec4(1.0, 0.5, 0.0, 1.0);
})";

}  // namespace

int main() {
    SDL_Window* const window = BareWindow::Open("Bare window");
    if (!window) return 1;
    BareWindow::UseProgram(VERTEX_SHADER, FRAGMENT_SHADER);
    BareWindow::Run(window, [] {
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    });
}
