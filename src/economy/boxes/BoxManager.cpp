/*
 * Times the gift boxes and keeps the current one in place. AutoShowBox counts the seconds and
 * calls ShowBox, which creates the box and starts the timer that makes it fade. The box reports
 * its end through ResetRuntime, which clears isShow and restarts the count. Camera events move the
 * manager, and the box with it as its child, and rescale the box once the zoom is done.
 */
#include "economy/boxes/BoxManager.h"

#include "economy/boxes/BoxItem.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/storage/BaseSettings.h"
#include "game/battle/Arena.h"
#include "game/battle/Level.h"
#include "platform/animation/Tween.h"
#include "presentation/camera/CameraController.h"
#include "presentation/camera/CameraExchange.h"
#include "presentation/hud/Menu.h"
#include "services/ads/Mediation.h"
#include "services/analytics/Analytics.h"

namespace {

constexpr const char* FIRST_SHOW_KEY = "BoxFirstShow";
constexpr float MOVE_SECONDS = 0.2f;

// Carries the layout's marker from the UI camera's space to the main camera's and sets the depth
// to 0.
float3 AnchorInWorld() {
    return {float2(CameraExchange::Instance()->UIToMain(Menu::instance->giftBoxPos->Position())), 0};
}

// False while there is no arena or no level yet, so the caller can simply ask again.
bool ReachedStage(int stage) {
    return Arena::current && Arena::current->CurrentLevel() && Arena::current->CurrentLevel()->Index() >= stage;
}

}  // namespace

bool BoxManager::FirstShow() {
    return BaseSettings::GetBool(FIRST_SHOW_KEY, true);
}

void BoxManager::SetFirstShow(bool value) {
    BaseSettings::SetBool(FIRST_SHOW_KEY, value);
}

void BoxManager::ShowBox() {
    // Leaves the count as it is, so AutoShowBox tries again on the next frame until a video is
    // ready.
    if (!Mediation::IsRewardedAvailable()) return;
    isShow = true;
    runtimeBetweenShow = 0;

    // The camera takes its first view without a zoom, so nothing else may have placed the manager yet.
    Owner().SetPosition(AnchorInWorld());
    currentStar = box.Instantiate(&Owner());
    // Needs currentStar, so it follows the instantiation.
    UpdateSize();

    BoxItem& item = *currentStar->Get<BoxItem>();
    item.Init();
    StartRoutine(HideBox(item));
    Analytics::LogEvent(Analytics::LUCKY_BOX_DROPPED);
}

// The count also runs while a box is up, so resetting it here gives the full pause after the box
// has gone, 15 seconds by default.
void BoxManager::ResetRuntime() {
    isShow = false;
    runtimeBetweenShow = 0;
}

float3 BoxManager::GetCurrentScale() const {
    const auto& sizes = Menu::instance->TypeScreen() == ScreenType::Screen3x4 ? sizes3x4 : sizes9x16orLonger;
    // Zoom step 0 gives 0.8 on a 3x4 screen and 0.75 on the others. The step must be 0 to 4, as
    // at() throws beyond that.
    return float3(sizes.at(CameraController::instance->CurrentChangeIndex()));
}

void BoxManager::UpdatePosition() {
    Tween::Move(Owner(), AnchorInWorld(), MOVE_SECONDS);
}

void BoxManager::UpdateSize() {
    // A zoom can end while no box is there.
    if (currentStar) currentStar->SetLocalScale(GetCurrentScale());
}

void BoxManager::OnEnable() {
    EventDispatcher::Instance().AddListener(EventName::ZOOMING_CAMERA, {this, &BoxManager::UpdatePosition});
    EventDispatcher::Instance().AddListener(EventName::COMPLETED_ZOOM_CAMERA, {this, &BoxManager::UpdateSize});
}

void BoxManager::OnDisable() {
    EventDispatcher::Instance().RemoveListener(EventName::ZOOMING_CAMERA, {this, &BoxManager::UpdatePosition});
    EventDispatcher::Instance().RemoveListener(EventName::COMPLETED_ZOOM_CAMERA, {this, &BoxManager::UpdateSize});
}

Routine BoxManager::AutoShowBox() {
    co_await WaitSeconds(showAfter);
    // Only the first box waits for the stage; once the flag is cleared, later runs skip this.
    if (FirstShow()) {
        while (!ReachedStage(levelRequired)) co_await NextFrame();
        SetFirstShow(false);
    }

    // The count starts only now, so with the defaults a box comes about 5 + 15 = 20 seconds after
    // the start at the earliest.
    runtimeBetweenShow = 0;
    for (;;) {
        runtimeBetweenShow += Time::Delta();
        if (runtimeBetweenShow >= timeBetweenShow && !isShow) ShowBox();
        co_await NextFrame();
    }
}

Routine BoxManager::HideBox(Ref<BoxItem> item) const {
    co_await WaitSeconds(timeOnScreen);
    // The box may have been pressed and destroyed during the wait, which leaves the reference
    // empty.
    if (item) item->RunDie();
}
