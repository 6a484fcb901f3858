/*
 * Presents an opened box and settles its gold exactly one way: paid on closing, turned down, or
 * passed on after a video. Show stores the box's callback and sets up either one broken pig or the
 * whole ones. A broken pig reports through GOLD_CHEST_OPENED, which fixes the bonus and brings up
 * the video offer. Bonus, pigsWhole and settled carry the state between these steps, and each
 * ending empties bonus and settled.
 */
#include "economy/boxes/GoldBoxDropedPopup.h"

#include <algorithm>

#include "economy/boxes/GoldBoxChestItem.h"
#include "economy/boxes/GoldBoxData.h"
#include "economy/powerups/PowerUpManager.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/storage/Settings.h"
#include "foundation/util/Executor.h"
#include "game/startup/Constants.h"
#include "platform/ui/Text.h"
#include "presentation/frames/HUD1.h"
#include "presentation/localization/Localizer.h"
#include "services/ads/VideoOffer.h"
#include "services/analytics/Analytics.h"

namespace {

constexpr auto VIDEO = VideoOffer::Type::GOLD_BOX_DROPED;

// Seconds from one pig's entrance to the next, and from the choice to the amounts missed and to the offer.
constexpr float ENTRANCE_INTERVAL = 0.2f;
constexpr float MISSED_DELAY = 0.4f;
constexpr float TRIPLE_DELAY = 0.5f;

constexpr float MISSED_ALPHA = 0.3f;

}  // namespace

void GoldBoxDropedPopup::Show(const std::any& data, bool animated) {
    MonoFrame::Show(data, animated);
    const auto& box = std::any_cast<const GoldBoxData&>(data);
    bonus = 0;
    pigsWhole = false;
    // Must be stored before SetupChests, which tells a share from a board box by it.
    settled = box.settled;
    Analytics::LogVideoPopup(VIDEO);
    HideTriple();

    chestItems.front()->Owner().Parent()->SetActive(box.type == GoldBoxType::Chest);
    if (box.type == GoldBoxType::Chest) {
        SetupChests(box.goldValue);
    } else {
        SetupNormal(box.goldValue.at(0));
    }
}

void GoldBoxDropedPopup::Dismiss(bool animated) {
    // Pigs that were still entering would be heard, and would call back into the popup's next showing.
    for (GoldBoxChestItem* const chest : chestItems) chest->Hide();
    // Both fields are emptied as they are used, so that a repeated Dismiss neither pays again nor
    // frees the cell twice. The gold is added before the cell lets go of the box.
    Kestrom::Settings::AddCoins(std::exchange(bonus, {}), false);
    std::exchange(settled, {})();
    MonoFrame::Dismiss(animated);
}

void GoldBoxDropedPopup::OnCloseButtonClicked() {
    // Has to come before the base handler, since a Dismiss from there pays whatever bonus still
    // holds.
    TurnDownWholePigs();
    MonoFrame::OnCloseButtonClicked();
}

void GoldBoxDropedPopup::OnCloseByBackPhysics() {
    TurnDownWholePigs();
    MonoFrame::OnCloseByBackPhysics();
}

void GoldBoxDropedPopup::OnClick_WatchVideoButton() {
    VideoOffer::Accept(VIDEO, {this, &GoldBoxDropedPopup::OnVideoWatched});
}

void GoldBoxDropedPopup::WatchedVideo(SecuredDouble goldBonus) {
    HUD1::instance->ShowCollectGoldPopup(goldBonus);
}

void GoldBoxDropedPopup::SetTripleText() {
    Describe("BT_GOLDBOX_DES_2");
    watchVideoButton->SetActive(true);
}

void GoldBoxDropedPopup::HideTriple() {
    // An offer still waiting from an earlier showing would otherwise appear over pigs that are not
    // yet broken.
    tripleDelay.Stop();
    descriptionText->Owner().SetActive(false);
    watchVideoButton->SetActive(false);
}

void GoldBoxDropedPopup::SetChestClickEnable(bool enable) {
    for (GoldBoxChestItem* const chest : chestItems) chest->SetClickEnable(enable);
}

void GoldBoxDropedPopup::OnChestOpened(SecuredDouble value) {
    bonus = value;
    pigsWhole = false;
    // Only one pig may be broken. The chosen one has already swapped to its broken figure, so this
    // reaches the buttons of the others.
    SetChestClickEnable(false);
    for (GoldBoxChestItem* const chest : chestItems) {
        // The pick is recognized by its amount alone, which relies on the amounts being different.
        if (chest->GoldValue() != bonus) chest->ShowValue(true, MISSED_DELAY, MISSED_ALPHA);
    }
    tripleDelay = Executor::Delay(TRIPLE_DELAY, {this, &GoldBoxDropedPopup::SetTripleText});
}

void GoldBoxDropedPopup::OnEnable() {
    EventDispatcher::Instance().AddListener(EventName::GOLD_CHEST_OPENED, {this, &GoldBoxDropedPopup::OnChestOpened});
}

void GoldBoxDropedPopup::OnDisable() {
    EventDispatcher::Instance().RemoveListener(EventName::GOLD_CHEST_OPENED,
                                               {this, &GoldBoxDropedPopup::OnChestOpened});
}

void GoldBoxDropedPopup::SetupNormal(SecuredDouble value) {
    // Rounded up here, so that the sum paid equals the one on the label.
    bonus = value.Ceiling();
    normalBox->Show(bonus, true, 0, {});
    SetTripleText();
}

void GoldBoxDropedPopup::SetupChests(const std::vector<SecuredDouble>& values) {
    pigsWhole = true;
    // With no callback there is no cell to fall back on, so the popup itself has to hold a value
    // from the start.
    if (!settled) {
        std::vector<double> amounts(values.begin(), values.end());
        std::ranges::sort(amounts);
        // The values arrive shuffled, hence the sort: 300, 100, 200 becomes 100, 200, 300, and
        // index 1 gives 200.
        bonus = amounts.at(amounts.size() / 2);
    }
    normalBox->Hide();
    for (size_t i = 0; i < chestItems.size(); ++i) {
        const bool last = i + 1 == chestItems.size();
        // Three pigs start after 0.2, 0.4 and 0.6 seconds. The last one reports for all, so no pig
        // can be clicked while another has yet to appear.
        const CallBack entered = last ? CallBack(this, &GoldBoxDropedPopup::OnChestsEntered) : CallBack();
        chestItems[i]->Show(values.at(i), false, float(i + 1) * ENTRANCE_INTERVAL, entered);
    }
}

void GoldBoxDropedPopup::OnChestsEntered() {
    SetChestClickEnable(true);
    Describe("BT_GOLDBOX_DES_1");
}

void GoldBoxDropedPopup::Describe(std::string_view key) {
    descriptionText->Owner().SetActive(true);
    descriptionText->SetText(Localizer::GetString(key));
}

void GoldBoxDropedPopup::TurnDownWholePigs() {
    // Once a pig is broken the bonus is the player's, and closing pays it.
    if (pigsWhole) bonus = 0;
}

void GoldBoxDropedPopup::OnVideoWatched() {
    double gold = std::exchange(bonus, {}).Value() * Constants::GoldBoxWatchedVideoMultiplier;
    if (PowerUpManager::Instance()->X2GoldPowerUp().Activated()) gold *= 2;
    // The base version, because this class's Dismiss would free the cell before the gold is handed
    // over.
    MonoFrame::Dismiss(false);
    WatchedVideo(gold);
    // Left until the collect-gold popup has been given the amount, so that the cell is not freed
    // while the gold is on its way.
    std::exchange(settled, {})();
}
