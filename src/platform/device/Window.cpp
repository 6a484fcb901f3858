#include "platform/device/Window.h"

#include <csignal>
#include <ctime>
#include <thread>

#include <SDL.h>

#include "platform/input/InputQueue.h"
#include "platform/objects/Engine.h"
#include "platform/objects/Log.h"
#include "platform/render/Graphics.h"
#include "platform/render/Sprite.h"
#include "platform/ui/TextInput.h"

namespace {

constexpr int2 DEFAULT_SIZE{720, 1280};
constexpr float DISPLAY_SHARE = 0.92f;  // leaves room for the title bar
constexpr int PAUSED_TICK_MILLISECONDS = 500;
constexpr int ICON_SIZE = 128;

// Unlike the steady clock this one runs on while the machine sleeps, as the shops' timers must.
double SecondsSinceBoot() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

float ScaleToFit(float2 size, float2 room) {
    return std::min(room.x / size.x, room.y / size.y);
}

EditKey EditKeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE: return EditKey::Backspace;
        case SDLK_DELETE: return EditKey::Delete;
        case SDLK_LEFT: return EditKey::Left;
        case SDLK_RIGHT: return EditKey::Right;
        case SDLK_UP: return EditKey::Up;
        case SDLK_DOWN: return EditKey::Down;
        case SDLK_HOME: return EditKey::Home;
        case SDLK_END: return EditKey::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return EditKey::Enter;
        default: return EditKey::None;
    }
}

void HandleKeyDown(const SDL_Keysym& key) {
    if (key.sym == SDLK_v && key.mod & KMOD_CTRL) {
        char* const pasted = SDL_GetClipboardText();
        InputQueue::Type(pasted);
        SDL_free(pasted);
    } else if (EditKeyOf(key.sym) != EditKey::None) {
        InputQueue::Key(EditKeyOf(key.sym));
    }
}

void FollowTextFocus() {
    if (TextInput::AnyFocused() == bool(SDL_IsTextInputActive())) return;
    TextInput::AnyFocused() ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace

// The window opens at the size that it is fitted to: a context made before a resize would draw its first frame at the
// old size.
Window::Window(const std::string& title, std::optional<int2> wantedSize)
    : context(title, FittedSize(wantedSize)), screenSize(ScreenSize(wantedSize)) {
    SDL_Window* const window = context.Window();
    SDL_SetWindowMinimumSize(window, 160, 160);
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_GL_SetSwapInterval(1);
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);  // a limit on file sizes then fails the save instead of ending the game
}

int2 Window::ScreenSize(std::optional<int2> wantedSize) {
    return wantedSize.value_or(DEFAULT_SIZE);
}

int2 Window::FittedSize(std::optional<int2> wantedSize) {
    const int2 size = ScreenSize(wantedSize);
    const std::optional<int2> room = GlContext::Video::Room();
    if (!room) return size;
    const float fit = ScaleToFit(size, float2(*room) * DISPLAY_SHARE);
    return wantedSize && fit >= 1 ? size : int2(glm::round(float2(size) * fit));
}

std::string Window::SystemLanguage() {
    SDL_Locale* const locales = SDL_GetPreferredLocales();
    std::string language = locales && locales->language ? locales->language : "en";
    SDL_free(locales);
    return language;
}

void Window::Run(Engine& engine) {
    Graphics::PlaceForCapture(Sprite::Named("icons/app"), int2(ICON_SIZE));
    SDL_ShowWindow(context.Window());
    engine.keepScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    lastTick = nextFrame = SecondsSinceBoot();
    while (!engine.Quitting()) {
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, engine);
        if (engine.Quitting()) return;
        engine.Paused() ? WaitWhilePaused(engine) : RunFrame(engine);
    }
}

// A frame whose drawing threw shows nothing of the game, so it is not the first on screen.
void Window::RunFrame(Engine& engine) {
    drawn = false;
    engine.Frame(TakeElapsed(), {this, &Window::Draw});
    context.Present();
    if (drawn && !std::exchange(presented, true)) {
        Log::Info("The first frame is on screen");
        ShowIcon();
    }
    FollowTextFocus();
    SleepUntilNextFrame(engine.targetFrameRate);
}

void Window::WaitWhilePaused(Engine& engine) {
    SDL_WaitEventTimeout(nullptr, PAUSED_TICK_MILLISECONDS);
    engine.PassTime(TakeElapsed());
}

// A frame that ran late, or that the display held back, starts the rhythm anew instead of being made up for.
void Window::SleepUntilNextFrame(int framesPerSecond) {
    const double now = SecondsSinceBoot();
    nextFrame = std::max(nextFrame + 1.0 / framesPerSecond, now);
    std::this_thread::sleep_for(std::chrono::duration<double>(nextFrame - now));
}

// SDL turns SIGINT and SIGTERM into SDL_QUIT.
void Window::Handle(const SDL_Event& event, Engine& engine) {
    switch (event.type) {
        case SDL_QUIT: return engine.Close();
        case SDL_WINDOWEVENT: return HandleWindowChange(event.window.event, engine);
        case SDL_MOUSEMOTION:
            if (heldAt) heldAt = ToScreen(event.motion.x, event.motion.y);
            return InputQueue::Move(ToScreen(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            if (const float2 point = ToScreen(event.button.x, event.button.y); Screen::Bounds().Contains(point)) {
                heldAt = point;
                InputQueue::Press(point);
            }
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT || !std::exchange(heldAt, std::nullopt)) return;
            return InputQueue::Release(ToScreen(event.button.x, event.button.y));
        case SDL_MOUSEWHEEL: return InputQueue::Wheel(event.wheel.preciseY);
        case SDL_TEXTINPUT: return InputQueue::Type(event.text.text);
        case SDL_KEYDOWN: return HandleKeyDown(event.key.keysym);
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE) InputQueue::Back();
            return;
    }
}

void Window::HandleWindowChange(int change, Engine& engine) {
    if (change == SDL_WINDOWEVENT_MINIMIZED) {
        if (const auto point = std::exchange(heldAt, std::nullopt)) InputQueue::Release(*point);
        engine.Pause();
    } else if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED) {
        engine.Resume();
    }
}

void Window::Draw() {
    const Rect viewport = Viewport();
    Graphics::DrawScene(viewport.min, viewport.Size());
    drawn = true;
}

// Drawn once the first frame is on screen, which it would otherwise hold up. It has its place on the sheet from before
// that frame, as when it was drawn first, so that the frame comes out the same to the last bit.
void Window::ShowIcon() const {
    Bitmap icon = Graphics::CaptureSprite(Sprite::Named("icons/app"), int2(ICON_SIZE), Color::Hex(0x2b1d3f));
    SDL_Surface* const surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.Row(0), ICON_SIZE, ICON_SIZE, 32,
                                                                    ICON_SIZE * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(context.Window(), surface);
    SDL_FreeSurface(surface);
}

double Window::TakeElapsed() {
    const double before = std::exchange(lastTick, SecondsSinceBoot());
    return lastTick - before;
}

// In the pixels that GL draws, from the bottom left.
Rect Window::Viewport() const {
    const float2 room = context.DrawableSize();
    const float2 size = glm::round(float2(screenSize) * ScaleToFit(screenSize, room));
    const float2 corner = glm::floor((room - size) / 2.0f);
    return {corner, corner + size};
}

float2 Window::ToScreen(int x, int y) const {
    int2 windowSize;
    SDL_GetWindowSize(context.Window(), &windowSize.x, &windowSize.y);
    const float2 fraction = (float2(x, windowSize.y - 1 - y) + 0.5f) / float2(windowSize);
    const Rect viewport = Viewport();
    return (fraction * float2(context.DrawableSize()) - viewport.min) / viewport.Size() * float2(screenSize);
}
