/*
 * Imitates an ad network with a queue of delayed actions. Initialize, Load and CreateBanner put
 * their reports in the queue and OnFrame runs them once due, so they arrive after the call has
 * returned, while Show reports at once. Each kind of ad has one slot, which FinishLoad fills and
 * Show empties. The ad on screen lives in `showing` until Close, and CountDown grants the reward
 * if a rewarded one reaches 0 before that.
 */
#include "platform/sdk/PlaceholderAds.h"

#include <utility>

#include "platform/assets/AppSettings.h"
#include "platform/device/SystemMessages.h"
#include "platform/objects/Engine.h"
#include "platform/objects/EngineState.h"
#include "platform/objects/Time.h"

namespace {

bool TakeOne(int& count) {
    if (count <= 0) return false;
    --count;
    return true;
}

}  // namespace

AdSdk& AdSdk::Current() {
    return PlaceholderAds::Instance();
}

PlaceholderAds& PlaceholderAds::Instance() {
    return EngineState<PlaceholderAds>();
}

PlaceholderAds::PlaceholderAds() {
    Engine::Current().FrameBegan += {this, &PlaceholderAds::OnFrame};
}

void PlaceholderAds::Initialize() {
    AfterAMoment([this] { Initialized(ConsentDialog::DoesNotApply); });
}

void PlaceholderAds::CreateBanner(const std::string& unit, BannerPosition) {
    AfterAMoment([this, unit] { banner.LoadFailed(unit, ERROR_NO_FILL); });
}

bool PlaceholderAds::IsReady(Kind kind, const std::string& unit) const {
    // An empty optional equals no string, so nothing loaded means not ready.
    return slots[int(kind)].loadedUnit == unit;
}

void PlaceholderAds::Load(Kind kind, const std::string& unit) {
    // A kind has one load at a time: a second call meanwhile is dropped without a report of its
    // own, even for another unit.
    if (std::exchange(slots[int(kind)].loading, true)) return;
    AfterAMoment([this, kind, unit] { FinishLoad(kind, unit); });
}

void PlaceholderAds::Show(Kind kind, const std::string& unit) {
    Slot& slot = slots[int(kind)];
    const bool ready = IsReady(kind, unit);
    // The loaded ad is used up even if it then fails to display, so readiness is read first.
    slot.loadedUnit.reset();
    // TakeOne comes last, so a planned failure is spent only on an ad that could have been shown.
    if (!ready || showing || TakeOne(slot.displaysToFail)) {
        ReportsOf(kind).DisplayFailed(unit, ERROR_CANNOT_DISPLAY);
        return;
    }
    showing = {kind, unit, kind == Kind::Rewarded ? REWARDED_SECONDS : INTERSTITIAL_SECONDS};
    ReportsOf(kind).Displayed(unit);
    ShowingChanged();
}

void PlaceholderAds::ShowDebugger() {
    const auto status = [this](Kind kind) {
        const Slot& slot = slots[int(kind)];
        return std::string(slot.loadedUnit ? "ready" : slot.loading ? "loading" : "not loaded");
    };
    SystemMessages::Instance().ShowDialog(
        {"Placeholder Ads",
         "Interstitial: " + status(Kind::Interstitial) + "\nRewarded: " + status(Kind::Rewarded),
         {}});
}

void PlaceholderAds::Close() {
    // Emptied before the reports, so that a handler of Hidden finds no ad showing and can show the
    // next one.
    const std::optional<Playback> closed = std::exchange(showing, std::nullopt);
    if (!closed) return;
    ReportsOf(closed->kind).Hidden(closed->unit);
    ShowingChanged();
}

void PlaceholderAds::OnFrame() {
    CountDown();
    while (!pending.empty() && pending.front().dueAt <= Time::RealNow()) {
        // Taken out of the queue before it runs, since the work may queue more and move the
        // vector's elements.
        const Action work = std::move(pending.front().work);
        pending.erase(pending.begin());
        work();
    }
}

void PlaceholderAds::CountDown() {
    // Also true once the countdown has ended, so the reward is given once.
    if (SecondsLeft() <= 0) return;
    showing->secondsLeft = std::max(0.f, showing->secondsLeft - Time::RealDelta());
    if (showing->secondsLeft > 0 || showing->kind != Kind::Rewarded) return;
    // The unit is copied because a handler may call Close, which destroys the original.
    RewardReceived(std::string(showing->unit), {"bonus", 1});
}

void PlaceholderAds::AfterAMoment(Action work) {
    // The delay is the same for all, so appending keeps the earliest in front.
    pending.push_back({Time::RealNow() + LOAD_SECONDS, std::move(work)});
}

void PlaceholderAds::FinishLoad(Kind kind, const std::string& unit) {
    Slot& slot = slots[int(kind)];
    // Cleared before the report, so that its handler can call Load again.
    slot.loading = false;
    const bool switchedOn = AppSettings::Flag(kind == Kind::Rewarded ? "rewarded_ads" : "interstitial_ads");
    if (!switchedOn || TakeOne(slot.loadsToFail)) {
        ReportsOf(kind).LoadFailed(unit, ERROR_NO_FILL);
        return;
    }
    slot.loadedUnit = unit;
    ReportsOf(kind).Loaded(unit);
}
