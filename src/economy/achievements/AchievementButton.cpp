/*
 * Draws an achievement's state as either a button or a label, and prices the button again when the
 * race level changes. UpdateView keeps a copy of the data, because the event reaches Refresh with
 * nothing to draw from.
 */
#include "economy/achievements/AchievementButton.h"

#include "foundation/events/EventDispatcher.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void AchievementButton::UpdateView(const AchievementViewData& shown) {
    data = shown;
    Refresh();
}

void AchievementButton::OnEnable() {
    EventDispatcher::Instance().AddListener(EventName::CHANGE_RACE_LEVEL, {this, &AchievementButton::Refresh});
}

void AchievementButton::OnDisable() {
    EventDispatcher::Instance().RemoveListener(EventName::CHANGE_RACE_LEVEL, {this, &AchievementButton::Refresh});
}

void AchievementButton::Refresh() const {
    const bool complete = data.status == AchievementViewData::Status::PASSED;
    buyButton->SetActive(!complete);
    completeLabel->SetActive(complete);
    if (complete) return;

    const bool waiting = data.status == AchievementViewData::Status::PENDING_COLLECT;
    // Worked out at each refresh, since the gold depends on the lap of the moment.
    coinText->SetText("+" + data.Bonus().FormattedString());
    goldIcon->sprite = waiting ? goldEnable : goldDisable;
    btnImage->sprite = waiting ? BgEnable : BgDisable;
    coinText->color = waiting ? goldEnableColor : goldDisableColor;
    getTxt->color = waiting ? labelGetEnableColor : labelGetDisableColor;
}
