/*
 * Shows or hides the chest by level, lights its boost icons and keeps it at the right spot for the
 * camera. Awake fills in icons and visibility, Start picks the screen's layout and places the
 * chest at once, and later zoom changes glide it on from there. All placing reads CurrentPoint, so
 * the layout has to be chosen first.
 */
#include "economy/boxes/ChestController.h"

#include "foundation/events/EventDispatcher.h"
#include "foundation/storage/Settings.h"
#include "platform/animation/Tween.h"
#include "presentation/camera/CameraController.h"
#include "presentation/hud/Menu.h"

using Kestrom::Settings;

namespace {

constexpr float MOVE_SECONDS = 1;

}  // namespace

void ChestController::Init() {
    icon[0]->SetActive(Settings::PermanentX2Damage());
    icon[1]->SetActive(Settings::PermanentX2Gold());
    icon[2]->SetActive(Settings::PermanentX2LuckyBox());
    OnRaceChange();
}

void ChestController::OnRaceChange() {
    Owner().SetActive(Settings::CurrentLevel() > 0);
}

void ChestController::ChangingPositionCHest() {
    // One that has yet to appear takes its place as it starts.
    if (!IsRunning()) return;
    Tween::Move(Owner(), CurrentPoint().Position(), MOVE_SECONDS, {}, Ease::Linear);
    Tween::Scale(Owner(), CurrentPoint().LocalScale(), MOVE_SECONDS, {}, Ease::Linear);
}

void ChestController::Awake() {
    instance = this;
    // Held until OnDestroy rather than while active, so that a chest hidden at level 0 still hears
    // the change that shows it.
    EventDispatcher::Instance().AddListener(EventName::CHANGE_RACE_LEVEL, {this, &ChestController::OnRaceChange});
    Init();
}

void ChestController::Start() {
    const ScreenType screen = Menu::instance->TypeScreen();
    if (screen != ScreenType::Screen9x16) UpdateTargetPoint(screen == ScreenType::Screen3x4 ? 0 : 1);

    // The camera may have announced its first view already.
    Tween::Cancel(Owner());
    Owner().SetPosition(CurrentPoint().Position());
    Owner().SetLocalScale(CurrentPoint().LocalScale());
}

void ChestController::OnDestroy() {
    EventDispatcher::Instance().RemoveListener(EventName::CHANGE_RACE_LEVEL, {this, &ChestController::OnRaceChange});
}

const Object& ChestController::CurrentPoint() const {
    // Clamped because there may be fewer points than zoom steps: with three points, step 5 uses
    // the last one and -1 the first. The list must not be empty.
    return *targetPoint[std::clamp(CameraController::instance->CurrentChangeIndex(), 0, int(targetPoint.size()) - 1)];
}
