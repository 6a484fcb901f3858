#pragma once

#include <array>

#include "platform/objects/Component.h"

class BoxItem;

// Brings a gift box now and then, one at a time and only while a video is ready. It keeps the box at the place that
// the bars' layout gives it, and at a size that suits the camera's zoom. Times are game seconds.
class BoxManager : public Component {
public:
    static inline Ref<BoxManager> instance;

    Template box;
    int levelRequired = 1;  // the stage that the very first box waits for
    float showAfter = 5;
    float timeBetweenShow = 15;
    float timeOnScreen = 5;

    // The box's scale, by zoom step.
    std::array<float, 5> sizes3x4{0.8f, 0.9f, 1, 1, 1};
    std::array<float, 5> sizes9x16orLonger{0.75f, 0.85f, 0.95f, 1.05f, 1.1f};

    // True until the first box of this installation has been scheduled.
    static bool FirstShow();
    static void SetFirstShow(bool value);

    void ShowBox();
    void ResetRuntime();  // the box is gone, and the wait for the next begins

    float3 GetCurrentScale() const;
    void UpdatePosition();
    void UpdateSize();

private:
    void Awake() override { instance = this; }
    void OnEnable() override;
    void Start() override { StartRoutine(AutoShowBox()); }
    void OnDisable() override;

    Routine AutoShowBox();
    Routine HideBox(Ref<BoxItem> item) const;

    float runtimeBetweenShow = 0;
    bool isShow = false;
    Ref<Object> currentStar;  // the latest box
};
