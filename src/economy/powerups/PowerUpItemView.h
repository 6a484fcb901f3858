#pragma once

#include <string>
#include <vector>

#include "platform/input/PointerHandlers.h"
#include "platform/objects/Component.h"

class SkeletalAnimation;
class TimedPowerUp;

// The icon that stands beside the board while a power-up runs; a tap on it opens its tooltip. It lives in the world,
// and has an anchor for each zoom step of the board's camera, which gives it its place and its size.
class PowerUpItemView : public Component, public PressHandler {
public:
    using Anchors = std::vector<Ref<Object>>;

    std::string powerUpId;
    std::string crazyAnimation;
    Ref<Object> pos;           // where the tooltip points
    Ref<Object> posReference;  // gives `pos` its height
    Anchors targetPoint;       // one of the two sets below
    Anchors targetPoint3x4;
    Anchors targetPoint1x2;
    Ref<SkeletalAnimation> anim;

    // Found by Init, and null from a prestige until the scene reloads.
    Ref<TimedPowerUp> powerUp;

    bool Actived() const;
    float3 Pos() const { return pos->Position(); }

    // Works on a hidden icon too, which does not wake until its power-up starts.
    void Init();
    void UpdateUI();
    void ActiveUI() { UpdateUI(); }

    // To the anchor of the present zoom step: at once, or gliding along with the camera.
    void ChangePosition();
    void ChangingPosition(float timeZoomCamera);

    void ChangeTargetPoint(int index) { targetPoint = index == 0 ? targetPoint3x4 : targetPoint1x2; }

    void ShowToolTip();
    void OnPointerClick(const PointerEvent&) override { ShowToolTip(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    const Object& CurrentAnchor() const;
    Routine Glide(float seconds);
    Routine HideWhenOver();

    RoutineHandle glide;
    RoutineHandle IUpdateRemaining;
};
