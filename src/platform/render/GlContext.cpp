#include "platform/render/GlContext.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "platform/device/Screen.h"
#include "platform/device/SharedLibrary.h"
#include "platform/objects/FatalError.h"
#include "platform/render/DriverDiskCache.h"

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps caches in its globals, and the leak check would take them for ours once it is unloaded.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif

namespace {

constexpr const char* NO_DISPLAY = "There is no display to open a window on (check DISPLAY or WAYLAND_DISPLAY)";
constexpr const char* NO_GL = "OpenGL ES 3.0 is not available: ";

// This many pixels to one of Mesa's raster threads keep a frame of the game well inside its 1/60 s.
constexpr int64_t PIXELS_PER_RASTER_THREAD = 150'000;
constexpr int MIN_RASTER_THREADS = 2;

bool IsSet(const char* variable) {
    const char* const value = std::getenv(variable);
    return value && *value;
}

// Whether SDL's video can make a context, as far as that is known without loading the GL library, which sets up the
// whole graphics driver: some 100 ms that the window's opening otherwise spends beside the scene's build. SDL's X11
// driver needs GLX, unless it is told to take EGL, and the server says at once whether it has it.
bool OffersGl() {
    const char* const driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string_view(driver) != "x11" || SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE))
        return true;
    try {
        const SharedLibrary x11{"libX11.so.6", "libx11-6"};
        void* (*const open)(const char*) = x11.Find("XOpenDisplay");
        int (*const query)(void*, const char*, int*, int*, int*) = x11.Find("XQueryExtension");
        int (*const close)(void*) = x11.Find("XCloseDisplay");
        void* const display = open(nullptr);
        if (!display) return true;
        int opcode = 0, firstEvent = 0, firstError = 0;
        const bool offered = query(display, "GLX", &opcode, &firstEvent, &firstError);
        close(display);
        return offered;
    } catch (const SharedLibrary::Missing&) {
        return true;  // SDL found a display all the same, and says what it lacks when the window opens
    }
}

// Held while SDL makes or deletes a context off the main thread.
std::mutex contextsChanging;

}  // namespace

GlContext::RasterThreads::RasterThreads(int2 size) : chosen(!IsSet("LP_NUM_THREADS")) {
    if (!chosen) return;
    const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
    const int wanted = int(int64_t(size.x) * size.y / PIXELS_PER_RASTER_THREAD) + 1;
    setenv("LP_NUM_THREADS", std::to_string(std::clamp(wanted, MIN_RASTER_THREADS, std::max(cores, 2))).c_str(), 1);
}

GlContext::RasterThreads::~RasterThreads() {
    if (chosen) unsetenv("LP_NUM_THREADS");
}

GlContext::GlContext() {
    const RasterThreads threads(Screen::Size());
    const DriverDiskCache driverCache;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    StartVideo();
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    Open("", {1, 1});
}

GlContext::GlContext(const std::string& title, int2 size) : video(std::in_place) {
    const RasterThreads threads(size);
    const DriverDiskCache driverCache;
    Open(title, size);
}

GlContext::~GlContext() {
    Close();
}

bool GlContext::Exists() {
    return SDL_WasInit(SDL_INIT_VIDEO) && SDL_GL_GetCurrentContext();
}

bool GlContext::Offers(const char* extension) {
    return SDL_GL_ExtensionSupported(extension) == SDL_TRUE;
}

// Left to itself, SDL would fall back on a driver that shows nothing, and try others that print complaints of their
// own.
GlContext::Video::Video() {
    if (!IsSet("SDL_VIDEODRIVER")) {
        const bool x11 = IsSet("DISPLAY");
        const bool wayland = IsSet("WAYLAND_DISPLAY");
        if (!x11 && !wayland) throw FatalError(NO_DISPLAY);
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland" : "x11", SDL_HINT_OVERRIDE);
    }
    const bool first = !SDL_WasInit(SDL_INIT_VIDEO);  // a later one shares the display that the first has checked
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw FatalError(std::string(NO_DISPLAY) + ": " + SDL_GetError());
    if (first && !OffersGl()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw FatalError(std::string(NO_GL) + "GLX is not supported");
    }
}

GlContext::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::optional<int2> GlContext::Video::Room() {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return std::nullopt;
    return int2(room.w, room.h);
}

// The window takes the attributes that the current context was made with.
GlContext::Aside::Aside() {
    const char* const driver = SDL_GetCurrentVideoDriver();
    if (!SDL_GL_GetCurrentContext() || !driver || std::string_view(driver) != "x11") return;
    window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
}

GlContext::Aside::~Aside() {
    threads.clear();
    if (window) SDL_DestroyWindow(window);
}

void GlContext::Aside::Run(std::function<void()> work) {
    if (!window) return;
    threads.emplace_back([window = window, work = std::move(work)] {
        void* context = nullptr;
        {
            const std::lock_guard changing(contextsChanging);
            context = SDL_GL_CreateContext(window);
        }
        if (context) {
            work();
            const std::lock_guard changing(contextsChanging);
            SDL_GL_DeleteContext(context);
        }
        SDL_TLSCleanup();  // what SDL keeps for the thread, the current context among it
    });
}

int2 GlContext::DrawableSize() const {
    int2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

// On SDL's offscreen driver a swap does nothing, and unflushed frames would pile up in memory.
void GlContext::Present() const {
    glFlush();
    SDL_GL_SwapWindow(window);
}

void GlContext::StartVideo() {
    videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!videoStarted) Fail(std::string(NO_DISPLAY) + ": " + SDL_GetError());
}

void GlContext::Open(const std::string& title, int2 size) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the Batcher draws off screen, with a depth buffer of its own

    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) Fail(NO_GL + std::string(SDL_GetError()));
}

void GlContext::Fail(const std::string& problem) {
    Close();
    throw FatalError(problem);
}

void GlContext::Close() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
