/*
 * Fills the rows of the statistics list from the player's saved data. Show lets the base frame
 * open, then ShowInfor asks ValueOf for a text for each row, chosen by the row's statisticName.
 * Spans of time go through ClockSpan to become days, hours and minutes. ReloadSize stands apart:
 * neither of the other two calls it.
 */
#include "presentation/hud/StatisticPanel.h"

#include <fmt/core.h>

#include "foundation/storage/PreslessData.h"
#include "foundation/util/TimeUtils.h"
#include "game/startup/SessionSettings.h"
#include "platform/ui/ScrollView.h"
#include "presentation/hud/StatisticItem.h"

namespace {

// Seconds are dropped, and days appear only from the first full one: 2 hours and 3 minutes give
// "02:03", a day more gives "1d 02:03".
std::string Duration(int64_t ticks) {
    const ClockSpan span(TimeUtils::TicksToSeconds(ticks));
    const std::string clock = fmt::format("{:02}:{:02}", span.hours, span.minutes);
    return span.days > 0 ? fmt::format("{}d {}", span.days, clock) : clock;
}

std::string Days(int64_t ticks) {
    return fmt::format("{}d", ClockSpan(TimeUtils::TicksToSeconds(ticks)).days);
}

// The time since the game was resumed, which is added to the saved play time. If the clock reads
// earlier than the resume, the difference is negative, and the floor of 0 keeps it from shortening
// the total.
int64_t TimePlayedUnsaved() {
    return std::max<int64_t>(0, TimeUtils::CurrentTicks() - SessionSettings::GameResumeTimeTicks());
}

std::optional<std::string> ValueOf(Statistic statistic) {
    using std::to_string;
    const PreslessData& data = PreslessData::Instance();
    switch (statistic) {
        case Statistic::TotalGeneratorsLevelsCurrent: return to_string(data.CurrentGeneratorLevels());
        case Statistic::TimeSinceLastPrestige: return Duration(data.TimeSinceLastPrestige());
        case Statistic::HighestRaceLevelReached: return to_string(data.TopLevel());
        case Statistic::TotalTaps: return to_string(data.TotalTaps());
        case Statistic::TotalGoldEarned: return data.TotalEarnedGold().FormattedString();
        case Statistic::TotalRacesWon: return to_string(data.TotalWonTracks());
        case Statistic::TotalBossRacesWon: return to_string(data.TotalBossTrackWon());
        case Statistic::TotalGoldRivalRacesWon: return to_string(data.TotalGoldTrack());
        case Statistic::TotalMonkeyGiftsReceived: return to_string(data.TotalMonkeyGifts());
        case Statistic::PrestigeCount: return to_string(data.PrestigeCount());
        case Statistic::TotalGeneratorsLevels: return to_string(data.TopGeneratorLevels());
        case Statistic::TimePlayed: return Duration(data.TimePlayed() + TimePlayedUnsaved());
        case Statistic::DaySinceInstall: return Days(data.TimeSinceInstall());
        case Statistic::TotalCardsCollected: return to_string(data.CardsCollected());
        case Statistic::GemsEarned: return to_string(data.TotalEarnedGems());
        // The chances and multipliers end here, and ShowInfor then skips the row.
        default: return std::nullopt;
    }
}

}  // namespace

void StatisticPanel::Show(const std::any& data, bool animated) {
    MonoFrame::Show(data, animated);
    ShowInfor();
}

void StatisticPanel::ShowInfor() {
    for (StatisticItem* item : Owner().GetAllInChildren<StatisticItem>()) {
        if (const std::optional<std::string> value = ValueOf(item->statisticName)) item->BindData(*value);
    }
}

void StatisticPanel::ReloadSize() {
    const auto rows = float(content->Children().size());
    // The width stays. With an offsetY of 20 and ten children, each 50 high, the height becomes 20
    // + 50 * 10 = 520.
    content->SetSize({content->Size().x, std::abs(offsetY + statisticItem->Size().y * rows)});
    scrollRect->SetVerticalPosition(1);
}
