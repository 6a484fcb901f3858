/*
 * Turns counted events into stars, and stars into gold. An event moves only the progress; the
 * number of stars reached is worked out from it against the targets each time, while
 * collectedCount follows as the player collects. The gap between the two is what waits, and
 * CurrentViewData picks the star to show from it.
 */
#include "economy/achievements/Achievement.h"

#include <algorithm>

#include "economy/Tuning.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/EventName.h"
#include "platform/serialization/RecordTable.h"
#include "presentation/localization/Wording.h"

namespace {

std::vector<Achievement::Star> ReadStars(const DataValue& list) {
    std::vector<Achievement::Star> stars;
    for (const DataValue& entry : list.Items()) {
        const double target = Tuning::ReadPositive(entry["target"]);
        // Rising targets let the number of stars reached serve as the index of the first one that
        // is not.
        entry["target"].Require(stars.empty() || target > stars.back().target, "must be above the star before");
        stars.push_back({target, entry["bonusFactor"].Double(1)});
    }
    // Total and CurrentViewData call stars.back(), which needs at least one entry.
    list.Require(!stars.empty(), "must hold a star");
    return stars;
}

void AnnounceBadgeCount() {
    EventDispatcher::Instance().Dispatch(EventName::ACHIEVEMENT_BADGE_COUNT_CHANGED);
}

}  // namespace

std::string Achievement::Star::Description(std::string_view form) const {
    return Wording::Replace(form, "{X}", target.ToString());
}

// The progress is capped at the target, so 12 towards 10 reads "10/10".
std::string Achievement::Star::Progress(SecuredDouble current) const {
    return SecuredDouble::Min(current, target).ToString() + "/" + target.ToString();
}

const RecordTable& Achievement::PersistentData::Table() {
    static const auto table = RecordTable::Class<PersistentData>(
        "Achievement+PersistentData",
        {{"current", &PersistentData::current}, {"collected", &PersistentData::collected}});
    return table;
}

Achievement::Achievement(const DataValue& data)
    : id(data["id"].Text("")),
      descriptionKey(data["descriptionKey"]),
      sprite(Tuning::ReadSprite(data["sprite"])),
      minBonus(data["minBonus"].Double(0)),
      stars(ReadStars(data["stars"])) {
    // A mask of 5 has bits 0 and 2 set and gives UnlockNewCard and MergeCard. Bits past the last
    // event are ignored.
    const int eventMasks = data["eventMasks"].Int();
    for (int event = 0; event < ACHIEVEMENT_EVENT_COUNT; ++event) {
        if (eventMasks & (1 << event)) events.push_back(AchievementEvent(event));
    }
}

AchievementProcessResult Achievement::ProcessEvent(AchievementEvent event, SecuredDouble amount) {
    // Compared by address below: the list of stars is const, so the pointer changes only when the
    // progress crosses a target. An event that crosses two targets at once still raises
    // OnStarChanged once.
    const Star* const starBefore = CurrentStar();
    current = OnEvent(event, amount);
    if (CurrentStar() == starBefore) {
        OnProgressChanged(*this);
    } else {
        OnStarChanged(*this);
        AnnounceBadgeCount();
    }
    return Passed() ? AchievementProcessResult::PASSED : AchievementProcessResult::PROGRESSING;
}

// With targets 10, 50 and 100 and a progress of 60 this gives 2, so stars[2] is the one being
// worked on.
int Achievement::StarsPassed() const {
    return int(std::ranges::count_if(stars, [this](const Star& star) { return star.target <= current; }));
}

const Achievement::Star* Achievement::CurrentStar() const {
    return Passed() ? nullptr : &stars[StarsPassed()];
}

int Achievement::PendingCollectStarCount() const {
    return std::max(0, StarsPassed() - collectedCount);
}

SecuredDouble Achievement::Collect() {
    if (!PendingCollectStar()) return 0;
    // Taken before the count moves on, since afterwards it would describe the next star.
    const AchievementViewData waiting = CurrentViewData();
    ++collectedCount;
    AnnounceBadgeCount();
    return waiting.Bonus();
}

AchievementViewData Achievement::CurrentViewData() const {
    using Status = AchievementViewData::Status;
    const auto describe = [this](const Star& star, Status status) {
        return AchievementViewData{
            .status = status,
            .description = star.Description(DescriptionForm()),
            .progressString = star.Progress(current),
            .bonusFactor = star.bonusFactor,
            .minBonus = minBonus,
            .stars = StarsPassed(),
            .progress = status == Status::PROGRESSING ? (current / star.target).AsFloat() : 1,
        };
    };
    if (const Star* const waiting = PendingCollectStar()) return describe(*waiting, Status::PENDING_COLLECT);
    if (const Star* const next = CurrentStar()) return describe(*next, Status::PROGRESSING);
    return describe(stars.back(), Status::PASSED);
}

void Achievement::Bind(const PersistentData& record) {
    // Checked before either member is set, so a refused record changes nothing.
    if (!(record.current >= 0)) throw StoredDataError("The progress is not an amount");
    current = record.current;
    // Needs the new progress, which StarsPassed reads. If 3 stars were collected but the progress
    // now reaches only 2, the count becomes 2.
    collectedCount = std::clamp(record.collected, 0, StarsPassed());
}
