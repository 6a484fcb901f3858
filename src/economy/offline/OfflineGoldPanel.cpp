/*
 * Shows the offline gold and pays it in one of three ways. Closing adds the plain amount to the
 * coins at once, while the video and the gems go through HandOver, which passes the multiplied
 * amount to the collect-gold popup. Each way sets the pending gold to 0, which is what keeps it
 * from being paid twice.
 */
#include "economy/offline/OfflineGoldPanel.h"

#include "economy/shops/GemPrice.h"
#include "foundation/storage/PreslessData.h"
#include "foundation/storage/Settings.h"
#include "game/battle/Formular.h"
#include "game/startup/Constants.h"
#include "game/startup/SessionSettings.h"
#include "platform/serialization/Format.h"
#include "platform/ui/Text.h"
#include "presentation/frames/HUD1.h"
#include "services/ads/VideoOffer.h"
#include "services/analytics/Analytics.h"

namespace {

constexpr auto VIDEO = VideoOffer::Type::OFFLINE_X2;
constexpr int VIDEO_FACTOR = 2;
constexpr int GEM_FACTOR = 3;

}  // namespace

void OfflineGoldPanel::Show(const std::any& data, bool animated) {
    MonoFrame::Show(data, animated);
    // The data must hold exactly a SecuredDouble, since any_cast throws on another type, even a
    // plain double. The amount is stored first because Times multiplies it for the texts below.
    bonus = std::any_cast<SecuredDouble>(data);
    bonusText->SetText(bonus.FormattedString());
    doubleText->SetText(Times(VIDEO_FACTOR).FormattedString());
    tripleText->SetText(Times(GEM_FACTOR).FormattedString());
    triplePrice->SetText(std::to_string(Constants::OfflineGoldX3GemPrice));
    Analytics::LogVideoPopup(VIDEO);
}

void OfflineGoldPanel::OnCloseButtonClicked() {
    BonusOfflineCoin(bonus);
    Dismiss(true);
}

void OfflineGoldPanel::OnWatchVideoButtonClicked() {
    // Nothing is paid here: the gold stays pending until one of the two callbacks runs.
    VideoOffer::Accept(VIDEO, {this, &OfflineGoldPanel::OnVideoWatched}, {this, &OfflineGoldPanel::OnVideoNotWatched});
}

void OfflineGoldPanel::OnSpendGemsClicked() {
    if (GemPrice::Check(Constants::OfflineGoldX3GemPrice)) SpendGems();
}

void OfflineGoldPanel::BonusOfflineCoin(SecuredDouble coin) {
    Kestrom::Settings::AddCoins(coin, false);
    SessionSettings::SetPendingOfflineGold(0);
}

float OfflineGoldPanel::XFactor() {
    // With a policy value of 1.25 the factor is 2.5, and a bonus of 101 shows as 253, rounded up
    // by XBonus.
    return VIDEO_FACTOR * Formular::Instance().Policy()->Value().AsFloat();
}

std::string OfflineGoldPanel::XFactorString() {
    return Format("x{0:#.##}", XFactor());
}

SecuredDouble OfflineGoldPanel::XBonus() const {
    return Times(XFactor()).Ceiling();
}

void OfflineGoldPanel::OnPolicyChanged(IParameter&) {
    doubleText->SetText(XBonusString());
}

void OfflineGoldPanel::SpendGems() {
    // Spends without asking, so the price must have passed GemPrice::Check just before.
    PreslessData::Instance().SpendGems(Constants::OfflineGoldX3GemPrice);
    HandOver(GEM_FACTOR);
}

void OfflineGoldPanel::OnVideoWatched() {
    HandOver(VIDEO_FACTOR);
}

void OfflineGoldPanel::OnVideoNotWatched() {
    // A pause during the video has taken the panel off the stack.
    const SecuredDouble pending = SessionSettings::PendingOfflineGold();
    // A pending amount of 0 means that the gold was taken in the meantime, and then the panel
    // stays away.
    if (!Listener() && pending > 0) HUD1::instance->ShowOfflineGoldPanel(pending);
    VideoOffer::NotifyNotCompleted();
}

// The collect-gold popup pays however it ends, so the gold stops being pending here and cannot be offered again.
void OfflineGoldPanel::HandOver(int factor) {
    Dismiss(false);
    SessionSettings::SetPendingOfflineGold(0);
    HUD1::instance->ShowCollectGoldPopup(Times(factor));
}
