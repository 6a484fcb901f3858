/*
 * Splits a reward over several icons, and takes each one through a drift, a wait for the counter
 * and a flight into it. Collect adds the whole amount to `inFlight`, and OnReceive takes off each
 * icon's value as it lands, which makes the counter climb. The list of icons is shared by all
 * collects of the component: callbacks wait until it is empty, and its emptying starts the
 * countdown that hides the counter.
 */
#include "presentation/effects/FlyViewManager.h"

#include "foundation/storage/SecuredDouble.h"
#include "foundation/storage/SecuredLong.h"
#include "platform/input/Input.h"
#include "platform/objects/Random.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "presentation/audio/SoundManager.h"
#include "presentation/effects/ObjFly.h"
#include "presentation/effects/ObjStore.h"

namespace {

constexpr float LAUNCH_INTERVAL = 0.06f;
constexpr float DRIFT_TIME = 1;
constexpr float FLIGHT_TIME = 0.5f;

// A total of 12 gives 5 icons and 500 gives 20. A fraction that lies between two steps is rounded
// up instead, so 3.5 gives 4 icons. Zero or less gives none.
int IconCount(double total) {
    struct Step {
        double from;
        double to;
        int icons;
    };
    constexpr Step STEPS[] = {{1, 1, 1},   {2, 3, 2},   {4, 6, 3},   {7, 9, 4},     {10, 20, 5},   {21, 30, 6},
                              {31, 40, 7}, {41, 50, 8}, {51, 60, 9}, {61, 150, 10}, {151, 300, 15}};
    constexpr int MOST_ICONS = 20;

    for (const Step& step : STEPS) {
        if (total >= step.from && total <= step.to) return step.icons;
    }
    return total > 0 ? int(std::min<double>(MOST_ICONS, std::ceil(total))) : 0;
}

}  // namespace

void FlyViewManager::Collect(double n, float3 position, CallBack callBack) {
    // Counted before the launch, so that the counter leaves out icons that have not appeared yet.
    inFlight += n;
    StartRoutine(Launch(n, position, std::move(callBack)));
}

void FlyViewManager::CollectInCenter(double n, CallBack callBack) {
    if (n != 0) Collect(n, CenterUIPos(), std::move(callBack));
}

void FlyViewManager::CollectFromMousePosition(double n, CallBack callBack) {
    if (n != 0) Collect(n, MouseUIPos(), std::move(callBack));
}

float3 FlyViewManager::CenterUIPos() const {
    return targetCamera->ViewportToWorldPoint({0.5f, 0.5f, 0});
}

float3 FlyViewManager::MouseUIPos() const {
    return targetCamera->ScreenToWorldPoint({Input::PointerPosition(), 0});
}

void FlyViewManager::SetStoreText() {
    storeSth->SetText(StoreUpdateText());
}

void FlyViewManager::ZoomIcon() {
    storeSth->ZoomIcon();
}

// The player may already have spent what is still in flight.
std::string FlyViewManager::StoreUpdateText() const {
    // With a balance of 30 and 50 in flight this shows 0, not -20.
    return SecuredDouble(std::max(0.0, double(Balance().Value()) - inFlight)).Ceiling().FormattedString();
}

// The last icon takes what the others leave, so that together they carry exactly the total.
Routine FlyViewManager::Launch(double total, float3 position, CallBack callBack) {
    const int count = IconCount(total);
    if (count > 0) {
        // A total of 12 makes 5 icons with a share of 2: four carry 8 and the last carries 4. For
        // 3.5 the share would round down to 0, so it is raised to 1, and the last of the 4 icons
        // carries 0.5.
        const double share = std::max(1.0, std::floor(total / count));
        for (int launched = 1; launched < count; ++launched) {
            StartRoutine(FlyOne(share, position));
            co_await WaitSeconds(LAUNCH_INTERVAL);
        }
        StartRoutine(FlyOne(total - share * (count - 1), position));
    }

    while (!listFlyObj.empty()) co_await NextFrame();
    // The list also holds the icons of other collects, so overlapping rewards call back only when
    // all have landed. A total of 0 launches nothing, but still gets here.
    if (callBack) callBack();
}

Routine FlyViewManager::FlyOne(double value, float3 position) {
    storeSth->Show();
    const Ref<ObjFly> icon = GenerateFlyObj(position);
    const float3 drift{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), 0};
    icon->FlySlowDownTo(position + drift, DRIFT_TIME);
    // The wait for the counter counts towards the drift: if the counter is in after 0.4 seconds,
    // only 0.6 are left to wait.
    const double driftEnd = Time::RealNow() + DRIFT_TIME;
    SetStoreText();

    while (storeSth->GetStatus() != ObjStore::Status::Show) co_await NextFrame();
    if (Time::RealNow() < driftEnd) co_await WaitSeconds(float(driftEnd - Time::RealNow()));
    // This flight replaces the drift, and follows the target while the counter moves.
    icon->FlyTo(*storeSth->targetAnchorePos, FLIGHT_TIME, {this, [this, icon, value] { OnReceive(*icon, value); }});
}

ObjFly& FlyViewManager::GenerateFlyObj(float3 position) {
    SoundManager::instance->PlaySoundGenGem();
    Object& object = flyObj.Instantiate(&Owner());
    object.Get<Image>()->sprite = sprite;

    ObjFly& icon = *object.Get<ObjFly>();
    icon.SetPosition(position);
    // Listed from its creation, so the counter also stays while the icon only drifts.
    listFlyObj.emplace_back(icon);
    return icon;
}

void FlyViewManager::OnReceive(ObjFly& icon, double value) {
    // Must come before the text is set, or the counter would lag one icon behind.
    inFlight -= value;
    SetStoreText();
    ZoomIcon();
    RemoveFlyObjToList(icon);
    SoundManager::instance->PlaySoundGemCollect();
    icon.Owner().Destroy();
}

void FlyViewManager::RemoveFlyObjToList(ObjFly& icon) {
    std::erase(listFlyObj, &icon);
    if (!listFlyObj.empty()) return;
    // Stops an older countdown, which could otherwise hide the counter too early.
    hiding.Stop();
    hiding = StartRoutine(HideStoreLater());
}

Routine FlyViewManager::HideStoreLater() {
    co_await WaitSeconds(storeTimeShow);
    // Icons may have appeared during the wait. The counter then stays, and the last of them starts
    // a new countdown.
    if (listFlyObj.empty()) storeSth->Hide();
}
