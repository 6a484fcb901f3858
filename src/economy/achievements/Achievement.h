#pragma once

#include <string>
#include <vector>

#include "economy/achievements/AchievementEvent.h"
#include "economy/achievements/AchievementViewData.h"
#include "platform/objects/Event.h"
#include "presentation/localization/KeySelector.h"

struct Sprite;

// One thing that the player's play is counted for, with a row of stars at rising targets. A star that the progress has
// reached waits to be collected for gold; stars are collected one at a time, in order. The kinds differ in how they
// count.
class Achievement : public Tracked {
public:
    struct Star {
        std::string Description(std::string_view form) const;  // with the target in place of "{X}"
        std::string Progress(SecuredDouble current) const;     // "7/10"

        SecuredDouble target;
        SecuredDouble bonusFactor;
    };

    struct PersistentData {
        static const RecordTable& Table();

        SecuredDouble current;
        int collected = 0;
    };

    virtual ~Achievement() = default;

    const std::string id;
    const KeySelector descriptionKey;
    const Sprite* const sprite;
    const double minBonus;  // the smallest gold unit of its rewards
    const std::vector<Star> stars;

    // An event raises one of the two: the second when it reached a star.
    Event<Achievement&> OnProgressChanged;
    Event<Achievement&> OnStarChanged;

    const std::vector<AchievementEvent>& Events() const { return events; }
    AchievementProcessResult ProcessEvent(AchievementEvent event, SecuredDouble amount);

    // Whether the system has it registered for its events.
    bool Active() const { return active; }
    void SetActive(bool value) { active = value; }

    SecuredDouble Current() const { return current; }
    SecuredDouble Total() const { return stars.back().target; }
    bool Passed() const { return current >= Total(); }
    int StarsPassed() const;
    const Star* CurrentStar() const;  // the first that is not reached, or null

    int TotalStarCollected() const { return collectedCount; }
    int PendingCollectStarCount() const;
    int FirstPendingCollectStarIndex() const { return PendingCollectStarCount() > 0 ? collectedCount : -1; }
    const Star* PendingCollectStar() const { return PendingCollectStarCount() > 0 ? &stars[collectedCount] : nullptr; }

    // Gives the gold of the next waiting star, which the caller credits; 0 when none waits.
    SecuredDouble Collect();

    const std::string& DescriptionForm() const { return descriptionKey.Text(); }
    AchievementViewData CurrentViewData() const;

    void WakeUp() { collectedCount = 0; }
    void Bind(const PersistentData& record);
    PersistentData Data() const { return {current, collectedCount}; }

protected:
    explicit Achievement(const DataValue& data);

private:
    // The kind's counting rule: the progress after this event.
    virtual SecuredDouble OnEvent(AchievementEvent event, SecuredDouble amount) const = 0;

    std::vector<AchievementEvent> events;
    SecuredDouble current;
    int collectedCount = 0;
    bool active = false;
};
