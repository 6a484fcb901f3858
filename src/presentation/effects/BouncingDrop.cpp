/*
 * Throws a drop and runs it until it is collected. Throw starts two routines: Fall moves the drop
 * every frame, and CollectLater ends in OnClick, as does a tap nearby. OnClick lets only the first
 * of them through, stops the fall and hands over to the subclass's Collect. Velocity and steps are
 * in the parent's space, while line casts are in the world's.
 */
#include "presentation/effects/BouncingDrop.h"

#include <fmt/core.h>

#include "platform/input/Physics.h"
#include "platform/objects/Log.h"
#include "platform/objects/Random.h"
#include "platform/render/Camera.h"
#include "presentation/audio/SoundManager.h"
#include "presentation/camera/CameraExchange.h"
#include "presentation/hud/InputUtils.h"

namespace {

constexpr float PULL_TO_CENTER = 1.4f;  // speed for each unit of distance
constexpr float TAP_RADIUS = 1;
constexpr Rect VIEW_WITH_MARGIN{{-0.2f, -0.2f}, {1.2f, 1.2f}};

const Camera& CoinCamera() {
    return *CameraExchange::Instance()->coinCamera;
}

}  // namespace

void BouncingDrop::OnClick() {
    if (std::exchange(clicked, true)) return;
    SoundManager::instance->PlaySoundCoinCollect();
    // The fall must end before Collect, or it would go on moving the drop against the flight that
    // a subclass may start.
    StopUpdateGrav();
    Collect();
}

void BouncingDrop::Freeze() {
    clicked = true;
    StopAllRoutines();
}

// A hit sends it back the way it came, at the speed of the part of the step that was left over.
void BouncingDrop::MoveDelta(float2 localDelta) {
    const Affine& toWorld = Owner().Parent()->ToWorld();
    const float2 from = Owner().Position();
    const float2 to = from + toWorld.Vector(localDelta);

    if (const auto hit = Physics::LineCast(from, to, layerMask)) {
        const Affine toLocal = toWorld.Inverse();
        const float2 way = hit->point - from;
        // A drop already within EPS of the surface stays put and counts a touch. This also avoids
        // normalizing a way of length zero.
        const bool resting = glm::length(way) < EPS;
        // Stops EPS short of the surface, so that the next cast does not start on it: a hit 0.5
        // away allows a move of 0.45.
        localDelta = resting ? float2() : toLocal.Vector(way - EPS * glm::normalize(way));
        // If a step of 1 hits after 0.6, 0.4 is left over. At 0.02 seconds a frame and a bouncing
        // of 0.5, the drop returns at 0.4 / 0.02 * 0.5 = 10 units a second.
        localVelocity = toLocal.Vector((hit->point - to) / Time::Delta() * bouncing);
        if (resting) SetCoinBounceTime(bounceTime + 1);
    }

    localVelocity *= 1 - drag;
    SetLocalPosition(LocalPosition() + localDelta);
}

void BouncingDrop::StopUpdateGrav() {
    if (!falling.Running()) return;
    SoundManager::instance->PlaySoundCoinDrop();
    // Clearing the handle makes a later call return at the check above, so the sound plays once
    // for each fall.
    std::exchange(falling, {}).Stop();
}

void BouncingDrop::SetCoinBounceTime(int touches) {
    bounceTime = touches;
    OnCoinBounce(touches);
}

void BouncingDrop::OnCoinBounce(int touches) {
    // With a maxBounce of 2, the third resting touch ends the fall.
    if (touches > maxBounce) StopUpdateGrav();
}

void BouncingDrop::SetDefault() {
    Owner().SetRotation(0);
    clicked = false;
    bounceTime = 0;
}

void BouncingDrop::CheckOnScreen(std::string_view what, float3 worldPosition) {
    const float3 point = CoinCamera().WorldToViewportPoint(worldPosition);
    if (VIEW_WITH_MARGIN.Contains(point)) return;
    Log::Error(fmt::format("OMG! Gen {} out of screen=>({:.1f}, {:.1f}, {:.1f})", what, point.x, point.y, point.z));
}

void BouncingDrop::Throw(float2 localStart, float2 kick, float2 fallAcceleration) {
    SetDefault();
    gravity = fallAcceleration;
    localVelocity = PULL_TO_CENTER * (LocalCenterPos() - localStart) + kick;

    SetLocalPosition(localStart);
    Owner().SetActive(true);
    falling = StartRoutine(Fall());
    StartRoutine(CollectLater());
}

void BouncingDrop::Update() {
    if (clicked || !InputUtils::PointerOverNothing(TouchPhase::Began)) return;
    const float2 touched = CoinCamera().ScreenToWorldPoint({Input::PointerPosition(), 0});
    if (glm::distance(touched, float2(Owner().Position())) < TAP_RADIUS) OnClick();
}

Routine BouncingDrop::Fall() {
    while (true) {
        // A frame without elapsed time is skipped, because MoveDelta divides by the delta.
        if (Time::Delta() > 0) {
            localVelocity += gravity * Time::Delta();
            MoveDelta(localVelocity * Time::Delta());
        }
        co_await NextFrame();
    }
}

Routine BouncingDrop::CollectLater() {
    // The default of 3 seconds becomes a wait of 2.4 to 3.3, so drops thrown together are not all
    // collected at once. After an earlier tap, the OnClick below does nothing.
    co_await WaitSeconds(timeAutoCollect * Random::Range(0.8f, 1.1f));
    OnClick();
}

float2 BouncingDrop::LocalCenterPos() const {
    return Owner().Parent()->InverseTransformPoint(CoinCamera().ViewportToWorldPoint({0.5f, 0.5f, 0}));
}
