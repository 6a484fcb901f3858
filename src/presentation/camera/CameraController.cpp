/*
 * Picks a zoom step from the number of open cells and moves the board's camera to that step's
 * frame. Awake chooses the frames for the screen's shape; Start jumps to the present step and
 * begins to listen for the board's growth. A glide sends ZOOMING_CAMERA in each frame and ends in
 * SettleOn, which sends COMPLETED_ZOOM_CAMERA.
 */
#include "presentation/camera/CameraController.h"

#include "foundation/events/EventDispatcher.h"
#include "game/board/Board.h"
#include "platform/render/Camera.h"
#include "presentation/camera/CameraSizeManager.h"

namespace {

// The most open cells that each step but the last has room for.
constexpr int CELLS_IN_VIEW[CameraController::STEPS - 1] = {12, 16, 20, 30};

int StepOfBoard() {
    return CameraController::GetCurrentChangeIndex(int(Board::Instance().UnlockedCells().size()));
}

}  // namespace

int CameraController::GetCurrentChangeIndex(int unlockedCells) {
    // The step is the number of limits exceeded: 12 cells give 0, 13 give 1, and 31 give 4, the
    // last.
    return int(std::ranges::count_if(CELLS_IN_VIEW, [&](int most) { return unlockedCells > most; }));
}

float CameraController::GetOrthographicSize(int step) const {
    const float2 size = cameraRects.at(step)->Size();
    // The size is half the view's height. A frame 9 wide and 10 high at aspect 0.5 needs a height
    // of 18, so the size is 9.
    return std::max(size.x / cameraBoard->Aspect(), size.y) / 2;
}

float3 CameraController::GetCameraPosition(int step) const {
    return {float2(cameraRects.at(step)->Position()), cameraBoard->Owner().LocalPosition().z};
}

void CameraController::CheckExpandCamera() {
    const int step = StepOfBoard();
    if (step != currentChangeIndex) ZoomCamera(step);
}

void CameraController::ZoomCamera(int step) {
    // Set before the event, so listeners read the new step, and a further check during the glide
    // does not start it again.
    currentChangeIndex = step;
    ZoomStarted(timeZoomCamera);
    StartRoutine(Zoom(step));
}

void CameraController::ZoomMaxCamera() {
    ZoomCamera((currentChangeIndex + 1) % int(cameraRects.size()));
}

void CameraController::Awake() {
    instance = this;
    cameraRects = cameraSizeMng->StoreFor(cameraBoard->Aspect()).GetCameraRects();
}

void CameraController::Start() {
    Board::Instance().Expanded += {this, &CameraController::CheckExpandCamera};
    currentChangeIndex = StepOfBoard();
    SettleOn(currentChangeIndex);
}

// Of two zooms that overlap, the later one moves the camera last in every frame, and so has its way.
Routine CameraController::Zoom(int step) {
    const float fromSize = cameraBoard->orthographicSize;
    const float3 fromPosition = cameraBoard->Owner().Position();
    const float toSize = GetOrthographicSize(step);
    const float3 toPosition = GetCameraPosition(step);

    for (float time = 0; time < timeZoomCamera;) {
        time += Time::Delta();
        cameraBoard->orthographicSize = Lerp(fromSize, toSize, time / timeZoomCamera);
        cameraBoard->Owner().SetPosition(Lerp(fromPosition, toPosition, time / timeZoomCamera));
        EventDispatcher::Instance().Dispatch(EventName::ZOOMING_CAMERA);
        co_await NextFrame();
    }
    // The last step can overshoot the time, so the exact frame is set here.
    SettleOn(step);
}

void CameraController::SettleOn(int step) {
    cameraBoard->orthographicSize = GetOrthographicSize(step);
    cameraBoard->Owner().SetPosition(GetCameraPosition(step));
    EventDispatcher::Instance().Dispatch(EventName::COMPLETED_ZOOM_CAMERA);
}
