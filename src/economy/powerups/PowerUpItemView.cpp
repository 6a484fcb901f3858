/*
 * Shows a boost's icon beside the board while the boost runs. Init must come first: it finds the
 * boost by its id and listens for its activation, which leads to UpdateUI. That places and shows
 * the icon and starts HideWhenOver, which waits for the end and calls UpdateUI again to hide it.
 * During a zoom the icon glides, and the event at the zoom's end puts it exactly on its anchor.
 */
#include "economy/powerups/PowerUpItemView.h"

#include <stdexcept>

#include "economy/powerups/PowerUpGoldMonster.h"
#include "economy/powerups/PowerUpManager.h"
#include "economy/powerups/PowerUpUIMgr.h"
#include "foundation/events/EventDispatcher.h"
#include "platform/animation/SkeletalAnimation.h"
#include "presentation/camera/CameraController.h"

bool PowerUpItemView::Actived() const {
    return powerUp && powerUp->Activated();
}

void PowerUpItemView::Init() {
    const auto& all = PowerUpManager::Instance()->PowerUps();
    const auto found = std::ranges::find(all, powerUpId, &TimedPowerUp::id);
    // An id that matches no boost stops here, before anything uses the missing entry.
    if (found == all.end()) throw std::invalid_argument("There is no power-up " + powerUpId);

    powerUp = *found;
    powerUp->OnActivatedEvent += {this, [this](AbstractPowerUp&) { ActiveUI(); }};
    anim->SetFigure(powerUp->figure);
    // The boost may have started before the subscription above, so its state is read once here.
    UpdateUI();
}

void PowerUpItemView::UpdateUI() {
    ChangePosition();
    Owner().SetActive(Actived());
    if (!Actived()) return;
    anim->Play(crazyAnimation, true);
    // One waiting routine is enough: if the boost is started again while it runs, the same routine
    // goes on waiting.
    if (!IUpdateRemaining.Running()) IUpdateRemaining = StartRoutine(HideWhenOver());
}

void PowerUpItemView::ChangePosition() {
    // A glide still running would pull the icon off its anchor again in the next frame.
    glide.Stop();
    Owner().SetPosition(CurrentAnchor().Position());
    Owner().SetLocalScale(CurrentAnchor().LocalScale());
    // For the gold boost the tooltip point keeps its place relative to the icon; for the others it
    // takes the reference's height.
    if (dynamic_cast<const PowerUpGoldMonster*>(powerUp.Get())) return;
    pos->SetPosition({Pos().x, posReference->Position().y, Pos().z});
}

void PowerUpItemView::ChangingPosition(float timeZoomCamera) {
    // A hidden icon has no movement to show, so it goes to its anchor at once.
    if (!Actived()) return ChangePosition();
    glide.Stop();
    glide = StartRoutine(Glide(timeZoomCamera));
}

void PowerUpItemView::ShowToolTip() {
    if (powerUp) PowerUpUIMgr::instance->ShowToolTip(Pos(), powerUp->Name(), powerUp->Description(), *this);
}

void PowerUpItemView::OnEnable() {
    EventDispatcher::Instance().AddListener(EventName::COMPLETED_ZOOM_CAMERA, {this, &PowerUpItemView::ChangePosition});
}

void PowerUpItemView::OnDisable() {
    EventDispatcher::Instance().RemoveListener(EventName::COMPLETED_ZOOM_CAMERA,
                                               {this, &PowerUpItemView::ChangePosition});
}

const Object& PowerUpItemView::CurrentAnchor() const {
    // Steps outside the set take its nearest end: with 3 anchors, 5 gives the last and -1 the
    // first. The set needs at least one anchor.
    return *targetPoint[std::clamp(CameraController::instance->CurrentChangeIndex(), 0, int(targetPoint.size()) - 1)];
}

// It stops just short of the anchor; the end of the zoom puts the icon on it.
Routine PowerUpItemView::Glide(float seconds) {
    const float3 fromPosition = Owner().Position();
    const float3 fromScale = Owner().LocalScale();
    // With 0 seconds the loop does not run, so nothing is divided by 0.
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        // The anchor is looked up each frame, so a new zoom step redirects the glide. After 0.3 of
        // 1.2 s the icon is a quarter of the way.
        Owner().SetPosition(Lerp(fromPosition, CurrentAnchor().Position(), elapsed / seconds));
        Owner().SetLocalScale(Lerp(fromScale, CurrentAnchor().LocalScale(), elapsed / seconds));
        co_await NextFrame();
    }
}

Routine PowerUpItemView::HideWhenOver() {
    while (Actived()) co_await NextFrame();
    // The boost is over, so this hides the icon and starts no new routine.
    UpdateUI();
}
