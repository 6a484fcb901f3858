/*
 * Routes each reported event to the achievements registered for it. Construction restores the
 * saved records and registers the achievements that are not passed; TriggerEvent then moves their
 * progress, hands it to the storage and drops those that finish. The achievements belong to the
 * asset, and this class holds plain pointers to them.
 */
#include "economy/achievements/AchievementSystem.h"

#include "economy/Tuning.h"
#include "economy/achievements/AchievementResources.h"
#include "economy/achievements/AchievementStorage.h"
#include "services/analytics/Analytics.h"

namespace {

using Slot = std::unique_ptr<AchievementSystem>;

}  // namespace

AchievementSystem& AchievementSystem::Instance() {
    Slot& instance = EngineState<Slot>();
    if (!instance) instance = std::make_unique<AchievementSystem>();
    return *instance;
}

void AchievementSystem::UnloadInstance() {
    // The system goes first, because its pointers lead into the asset that is released next.
    EngineState<Slot>().reset();
    AchievementResources::ReleaseInstance();
}

AchievementSystem::AchievementSystem()
    : achievements(Tuning::Pointers(AchievementResources::Instance().achievements)),
      storage(AchievementStorage::Instance()) {
    LoadAchievements();
}

void AchievementSystem::TriggerEvent(AchievementEvent event, SecuredDouble amount) {
    // By index, since a handler may report events of its own.
    const std::vector<Achievement*>& listeners = eventMap.at(size_t(event));
    std::vector<Achievement*> finished;
    for (size_t i = 0; i < listeners.size(); ++i) {
        Achievement& achievement = *listeners[i];
        const AchievementProcessResult result = achievement.ProcessEvent(event, amount);
        if (result != AchievementProcessResult::PROGRESSING) finished.push_back(&achievement);
        storage.Store(achievement);
    }
    // Left until the loop is over, since erasing from the list during it would shift the later
    // entries and skip one.
    for (Achievement* const achievement : finished) DeactivateAchievement(*achievement);
}

int AchievementSystem::BadgeCount() const {
    int count = 0;
    for (const Achievement* const achievement : achievements) count += achievement->PendingCollectStarCount();
    return count;
}

int AchievementSystem::TotalStarPassed() const {
    int count = 0;
    for (const Achievement* const achievement : achievements) count += achievement->StarsPassed();
    return count;
}

// Meant for an achievement that is not registered yet: a second entry in eventMap would count each
// of its events twice.
void AchievementSystem::ActivateAchievement(Achievement& achievement) {
    for (const AchievementEvent event : achievement.Events()) eventMap[size_t(event)].push_back(&achievement);
    achievement.SetActive(true);
    achievement.OnStarChanged += {this, &AchievementSystem::OnStarChanged};
}

void AchievementSystem::DeactivateAchievement(Achievement& achievement) {
    for (const AchievementEvent event : achievement.Events()) std::erase(eventMap[size_t(event)], &achievement);
    achievement.SetActive(false);
    achievement.OnStarChanged -= {this, &AchievementSystem::OnStarChanged};
}

void AchievementSystem::Save() {
    // Collecting a star changes an achievement without storing its record, so all of them are
    // stored again here.
    for (const Achievement* const achievement : achievements) storage.Store(*achievement);
    storage.Save();
}

void AchievementSystem::LoadAchievements() {
    for (Achievement* const achievement : achievements) {
        // Clears the collected count, which Bind sets again if there is a record.
        achievement->WakeUp();
        if (achievement->id.empty()) Log::Error("ID is null " + achievement->DescriptionForm());
        storage.TryLoad(achievement->id, [&](const StoredValue& record) {
            achievement->Bind(record.As<Achievement::PersistentData>());
        });
        // A passed achievement needs no more events, though its stars may still wait. BadgeCount
        // therefore goes through the full list and not through eventMap.
        if (!achievement->Passed()) ActivateAchievement(*achievement);
    }
}

void AchievementSystem::OnStarChanged(Achievement& achievement) const {
    Analytics::OnAchievementCollected(TotalStarPassed(), achievement);
}
