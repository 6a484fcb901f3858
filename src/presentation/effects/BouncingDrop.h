#pragma once

#include <cstdint>
#include <string_view>

#include "platform/objects/Component.h"

// What coins and evolution pieces share: thrown from the beaten monster, they fall, bounce and come to rest, and are
// collected once, by a tap near them or by themselves after a while. They move in their parent's space, in the coin
// camera's view.
class BouncingDrop : public Component {
public:
    static constexpr float EPS = 0.05f;  // world units that it keeps from what it hits

    uint32_t layerMask = 0;         // of the colliders it bounces on
    float bouncing = 0.5f;          // share of the speed kept at a bounce
    float drag = 0.02f;             // share of the speed lost in each frame
    int maxBounce = 2;              // resting touches before it lies still
    float timeAutoCollect = 3;      // seconds, more or less
    float collectDurationTime = 1;  // seconds

    // Collects it, unless that has happened already.
    void OnClick();

    // Stops it for good where it is: it can no longer be collected.
    void Freeze();

    void MoveDelta(float2 localDelta);
    void StopUpdateGrav();
    void SetCoinBounceTime(int touches);
    void OnCoinBounce(int touches);  // more than `maxBounce` end the fall
    void SetDefault();               // upright, uncollected and untouched

    // Logs a start far outside the view, which is a fault of the scene. `what` names the drop.
    static void CheckOnScreen(std::string_view what, float3 worldPosition);

protected:
    // It leaps from `localStart` towards the middle of the view, with `kick` added to its velocity.
    void Throw(float2 localStart, float2 kick, float2 fallAcceleration);

    float2 LocalPosition() const { return Owner().LocalPosition(); }
    void SetLocalPosition(float2 position) { Owner().SetLocalPosition({position, 0}); }

private:
    // Runs once, when the fall has been stopped.
    virtual void Collect() = 0;

    void Update() override;
    Routine Fall();
    Routine CollectLater();
    float2 LocalCenterPos() const;

    bool clicked = false;
    int bounceTime = 0;
    float2 gravity;
    float2 localVelocity;
    RoutineHandle falling;
};
