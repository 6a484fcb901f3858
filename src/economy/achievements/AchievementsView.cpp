#include "economy/achievements/AchievementsView.h"

#include "economy/achievements/AchievementSystem.h"
#include "economy/achievements/AchievementView.h"

void AchievementsView::OnEnable() {
    for (Achievement* achievement : AchievementSystem::Instance().GetAllAchievement())
        row.Instantiate(&Owner()).Get<AchievementView>()->UpdateView(*achievement);
}

// Hidden as well, since the list may show again before the frame ends.
void AchievementsView::OnDisable() {
    for (Object* child : Owner().Children()) {
        child->SetActive(false);
        child->Destroy();
    }
}
