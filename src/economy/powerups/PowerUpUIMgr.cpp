/*
 * Collects the power-up icons below its object, passes zoom movements on to them and runs the one
 * tooltip they share. ShowToolTip records the icon, places the bubble and starts a countdown;
 * HideToolTip stops that countdown and hides the bubble. While the tooltip is open, zoom events
 * move it back to its icon, and Update closes it on a press outside the icons.
 */
#include "economy/powerups/PowerUpUIMgr.h"

#include "economy/powerups/PowerUpItemView.h"
#include "economy/powerups/PowerUpToolTip.h"
#include "economy/powerups/TimedPowerUp.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/util/TimeUtils.h"
#include "platform/input/Collider.h"
#include "platform/input/Input.h"
#include "platform/input/Physics.h"
#include "platform/render/Camera.h"
#include "platform/serialization/Format.h"
#include "platform/ui/Text.h"
#include "presentation/camera/CameraController.h"
#include "presentation/camera/CameraExchange.h"
#include "presentation/hud/Menu.h"

namespace {

constexpr std::string_view ZOOM_EVENTS[] = {EventName::ZOOMING_CAMERA, EventName::COMPLETED_ZOOM_CAMERA};

// Icons are found through their colliders in the main camera's world, so hits on objects without a
// PowerUpItemView are passed over.
bool PointerIsOnAnIcon() {
    const float3 point = Camera::Main()->ScreenToWorldPoint({Input::PointerPosition(), 0});
    return std::ranges::any_of(Physics::PointCast(point), [](const CastHit& hit) {
        return hit.collider->Owner().Get<PowerUpItemView>() != nullptr;
    });
}

std::string ClockText(const ClockSpan& time) {
    // Two digits for each part, so 3661 seconds read 01:01:01.
    return Format("{0:00}:{1:00}:{2:00}", time.hours, time.minutes, time.seconds);
}

}  // namespace

void PowerUpUIMgr::UpdateUI(const TimedPowerUp& powerUp) const {
    for (const auto& icon : powerUps) {
        // A power-up without an icon here is simply ignored.
        if (icon->powerUp.Get() == &powerUp) return icon->UpdateUI();
    }
}

void PowerUpUIMgr::ChangingPositionPowerUpItem(float time) const {
    for (const auto& icon : powerUps) icon->ChangingPosition(time);
}

void PowerUpUIMgr::UpdateTargetPoint(int index) const {
    for (const auto& icon : powerUps) icon->ChangeTargetPoint(index);
}

void PowerUpUIMgr::ActiveAllPowerUp() const {
    for (const auto& icon : powerUps) icon->powerUp->Activate();
}

void PowerUpUIMgr::ShowToolTip(float3 pos, std::string_view name, std::string_view description, PowerUpItemView& icon) {
    // The countdown of the previous icon would otherwise go on writing into the same cooldown
    // text.
    IECoolDown.Stop();
    isShowToolTip = true;
    currentToolTipPU = icon;
    toolTip->SetActive(true);
    PointToolTipAt(pos);
    toolTipScript->UpdateInfo(name, description);
    IECoolDown = StartRoutine(CountDown(icon));
}

void PowerUpUIMgr::HideToolTip(const PowerUpItemView& icon) {
    // An icon can't close a tooltip that has since moved on to another icon.
    if (&icon == CurrentToolTipPU()) HideToolTip();
}

void PowerUpUIMgr::HideToolTip() {
    if (!isShowToolTip) return;
    IECoolDown.Stop();
    // currentToolTipPU keeps the last icon after hiding, so this flag, and not that reference,
    // tells whether a tooltip is open.
    isShowToolTip = false;
    toolTip->SetActive(false);
}

void PowerUpUIMgr::ChangedToolTipPos() const {
    if (isShowToolTip) PointToolTipAt(currentToolTipPU->Pos());
}

void PowerUpUIMgr::Awake() {
    instance = this;
    for (PowerUpItemView* icon : Owner().GetAllInChildren<PowerUpItemView>(Among::All)) powerUps.emplace_back(icon);
    // The icons get their target point before Init runs on them.
    UpdateTargetPoint(Menu::instance->TypeScreen() == ScreenType::Screen3x4 ? 0 : 1);
    for (const auto& icon : powerUps) icon->Init();
    CameraController::instance->ZoomStarted += {this, &PowerUpUIMgr::ChangingPositionPowerUpItem};
}

// After the icons, which settle on the same event.
void PowerUpUIMgr::OnEnable() {
    for (const auto key : ZOOM_EVENTS)
        EventDispatcher::Instance().AddListener(key, {this, &PowerUpUIMgr::UpdateZoom}, 1);
}

void PowerUpUIMgr::Update() {
    // A press on an icon, even on a different one, does not close the tooltip here.
    if (isShowToolTip && Input::PointerDown() && !PointerIsOnAnIcon()) HideToolTip(*currentToolTipPU);
}

void PowerUpUIMgr::OnDisable() {
    for (const auto key : ZOOM_EVENTS)
        EventDispatcher::Instance().RemoveListener(key, {this, &PowerUpUIMgr::UpdateZoom});
}

void PowerUpUIMgr::PointToolTipAt(float3 pos) const {
    const float3 point = CameraExchange::Instance()->MainToUI(pos);
    toolTip->SetPosition(point);
    // Flattens the local depth to 0 and keeps x and y. The clamp that follows changes only x and
    // y, so it would not correct the depth.
    toolTip->SetLocalPosition({float2(toolTip->LocalPosition()), 0});
    toolTipScript->UpdateUI(point);
}

Routine PowerUpUIMgr::CountDown(Ref<PowerUpItemView> icon) {
    Text& cooldown = *toolTipScript->cooldown;
    cooldown.Owner().SetActive(true);
    for (int shown = -1; icon->Actived();) {
        const int seconds = int(icon->powerUp->TimeRemaining());
        if (std::exchange(shown, seconds) != seconds) cooldown.SetText(ClockText(ClockSpan(seconds)));
        co_await NextFrame();
    }
    // Reached when the time runs out, or at once for an idle power-up, whose tooltip then shows no
    // cooldown.
    icon->UpdateUI();
    cooldown.Owner().SetActive(false);
}
