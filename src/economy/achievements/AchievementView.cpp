/*
 * Ties one achievement to the widgets of its row. UpdateView redraws everything and subscribes
 * only while the achievement is in progress. A small step then redraws just the count and the bar,
 * while a reached star runs UpdateView again.
 */
#include "economy/achievements/AchievementView.h"

#include "economy/achievements/Achievement.h"
#include "economy/achievements/AchievementButton.h"
#include "economy/achievements/StarView.h"
#include "foundation/storage/Settings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/hud/ProgressView.h"

void AchievementView::UpdateView(Achievement& shown) {
    using Status = AchievementViewData::Status;
    // Has to come before the achievement is replaced, since it works on the old one. It also keeps
    // a repeated call for the same achievement from subscribing twice.
    Unsubscribe();
    achievement = shown;

    const AchievementViewData data = shown.CurrentViewData();
    nameView->SetText(data.description);
    iconView->sprite = shown.sprite;
    starView->UpdateView(int(shown.stars.size()), shown.TotalStarCollected());
    ShowProgress(data);
    achievementButton->UpdateView(data);
    progress->Owner().SetActive(data.status != Status::PENDING_COLLECT);

    if (data.status == Status::PASSED) {
        nameView->color = nameViewCompleteColor;
        progressView->Owner().SetActive(false);
    } else if (data.status == Status::PROGRESSING) {
        shown.OnProgressChanged += {this, &AchievementView::OnProgressChanged};
        shown.OnStarChanged += {this, &AchievementView::UpdateView};
    }
}

void AchievementView::Collect() {
    Kestrom::Settings::AddCoins(achievement->Collect(), false);
    // Collecting raises neither of the achievement's events, so the row is moved on to its next
    // state here.
    UpdateView(*achievement);
}

void AchievementView::Unsubscribe() {
    if (!achievement) return;
    achievement->OnProgressChanged -= {this, &AchievementView::OnProgressChanged};
    achievement->OnStarChanged -= {this, &AchievementView::UpdateView};
}

void AchievementView::OnProgressChanged(Achievement& changed) const {
    ShowProgress(changed.CurrentViewData());
}

void AchievementView::ShowProgress(const AchievementViewData& data) const {
    progress->SetText(data.progressString);
    progressView->SetProgress(data.progress);
}
