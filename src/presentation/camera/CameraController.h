#pragma once

#include <vector>

#include "platform/objects/Component.h"

class Camera;
class CameraSizeManager;

// Keeps the board's camera framed on the open cells. The frames are scene objects, one for each zoom step, and the
// camera glides to the next one when the board outgrows its own.
class CameraController : public Component {
public:
    static constexpr int STEPS = 5;

    static inline Ref<CameraController> instance;

    Ref<Camera> cameraBoard;
    Ref<CameraSizeManager> cameraSizeMng;
    float timeZoomCamera = 1.1f;  // seconds

    Event<float> ZoomStarted;  // with its length, once CurrentChangeIndex is the new step

    static int GetCurrentChangeIndex(int unlockedCells);
    int CurrentChangeIndex() const { return currentChangeIndex; }

    // The view in which the step's frame just fits.
    float GetOrthographicSize(int step) const;
    float3 GetCameraPosition(int step) const;

    void CheckExpandCamera();
    void ZoomCamera(int step);
    void ZoomMaxCamera();  // one step on, and from the last back to the first

private:
    void Awake() override;
    void Start() override;

    Routine Zoom(int step);
    void SettleOn(int step);

    std::vector<Ref<Object>> cameraRects;  // of this screen's shape, by step
    int currentChangeIndex = 0;
};
