// The floor that the benchmarks hold the game against: an SDL window with an OpenGL ES 3.0 context, cleared 60 times a
// second until it is told to end. It is as large as the game's window in those benchmarks, and logs the same line.

#include "BareWindow.h"

int main() {
    SDL_Window* const window = BareWindow::Open("Bare window");
    if (!window) return 1;
    BareWindow::Run(window, [] { glClear(GL_COLOR_BUFFER_BIT); });
}
