/*
 * Plays the game by queueing an input event and then running a frame, so that the game can take it
 * in. Frames go through RunFrame with the same step of 1/60 s, and the loops over them stop once
 * the game has exited. Press and Move record the pointer's place, which Release then uses.
 */
#include "drive/Driver.h"

#include <stdexcept>

#include "drive/GameReport.h"
#include "platform/assets/AppSettings.h"
#include "platform/input/InputQueue.h"
#include "platform/render/Graphics.h"
#include "platform/ui/UiSurvey.h"
#include "scene/MainScene.h"

namespace {

constexpr double FRAME_SECONDS = 1.0 / Driver::FRAMES_PER_SECOND;
constexpr int DRAG_FRAMES = 12;

const Control& ControlNamed(std::string_view name) {
    const Control* const control = UiSurvey::Find(name);
    if (!control) throw std::invalid_argument("no control named " + std::string(name));
    return *control;
}

}  // namespace

// `claim` is declared before `engine`, so it is built first and destroyed last.
Driver::Driver(const EngineOptions& options, const Action& prepare) : claim(options.dataDir), engine(options) {
    // Needs the running engine's settings, and has to come before the scene can ask for the time.
    if (!AppSettings::IsOverridden("ntp_host")) timeServer.Use();
    prepare();
    engine.LoadScene(&BuildMainScene);
    RunFrame();
}

float2 Driver::Cell(int row, int column) {
    return GameReport::CellPoint(row, column);
}

float2 Driver::Ui(std::string_view controlName) {
    return UiSurvey::ScreenRect(ControlNamed(controlName)).Center();
}

// Rounds to whole frames: 0.01 s is 0.6 of a frame and runs one, 0.008 s runs none.
void Driver::Wait(double seconds) {
    RunFrames(int(std::lround(seconds * FRAMES_PER_SECOND)));
}

void Driver::RunFrames(int count) {
    for (int i = 0; i < count && !Exited(); ++i) RunFrame();
}

void Driver::Draw(int frames) {
    const Action draw = [] { Graphics::DrawSceneOffscreen(); };
    for (int i = 0; i < frames && !Exited(); ++i) RunFrame(draw);
}

// Runs no frame, so taking a picture does not move the game on.
void Driver::Shot(const std::filesystem::path& file) {
    Graphics::CaptureScene().SavePng(file);
}

void Driver::Tap(float2 point) {
    Press(point);
    Release();
}

// Takes 14 frames: the press, 12 moves and the release. Counting from 1 makes the last move, at
// 12/12, reach `to`.
void Driver::Drag(float2 from, float2 to) {
    Press(from);
    for (int frame = 1; frame <= DRAG_FRAMES; ++frame) Move(Lerp(from, to, float(frame) / DRAG_FRAMES));
    Release();
}

void Driver::Press(float2 point) {
    InputQueue::Press(pointer = point);
    RunFrames(1);
}

void Driver::Move(float2 point) {
    InputQueue::Move(pointer = point);
    RunFrames(1);
}

void Driver::Release() {
    InputQueue::Release(pointer);
    RunFrames(1);
}

void Driver::Reveal(std::string_view controlName) {
    UiSurvey::Reveal(ControlNamed(controlName));
    RunFrames(1);
}

void Driver::Type(std::string text) {
    InputQueue::Type(std::move(text));
    RunFrames(1);
}

void Driver::Back() {
    InputQueue::Back();
    RunFrames(1);
}

// The whole gap passes in one step, with no frames in between.
void Driver::Away(double seconds) {
    engine.Pause();
    engine.PassTime(seconds);
    engine.Resume();
}

// A paused game gets no frames, as in a minimised window; only the clocks move.
void Driver::RunFrame(const Action& draw) {
    // `draw` is dropped while the game is paused.
    engine.Paused() ? engine.PassTime(FRAME_SECONDS) : engine.Frame(FRAME_SECONDS, draw);
}
