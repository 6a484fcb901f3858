/*
 * Lays out one dot for each normal lap, spaced evenly, and the boss's badge at the right end. The
 * ExpContainer comes last, so the dots are there when it wakes.
 */
#include "scene/battle/LapDots.h"

#include "game/battle/ExpContainer.h"
#include "game/battle/ExpItem.h"
#include "game/battle/LevelData.h"
#include "scene/kit/Widget.h"

namespace {

constexpr float2 ROW_SIZE{340, 42};
constexpr float BOSS_BADGE_WIDTH = 42;

void AddDot(const Container& row, int lap, float x) {
    // The lit picture is a child of the unlit one and carries the ExpItem, so hiding it uncovers
    // the unlit dot.
    const auto light = row.Picture("ui/lap_todo").At(Anchor::Left, x, 0).Picture("ui/lap_done");
    ExpItem& dot = light.Add<ExpItem>();
    dot.lapId = lap;
    dot.smallDotSize = float2(20);
    dot.fakeBigDotSize = float2(90);
    dot.bigDotSize = float2(50);
    dot.exp_Glow_Rect = light.Picture("effects/glow").Tinted(Color::Hex(0xfff3b0));
    dot.HideItem();
}

}  // namespace

ExpContainer& BuildLapDots(Object& parent) {
    const auto row = Container(parent).Group("Lap dots").Sized(ROW_SIZE.x, ROW_SIZE.y);

    // From level 1000 on a level has a few laps more, which are fought with the row full.
    const int normalLaps = LevelData::Instance().BaseLapCount() - 1;
    // With 10 base laps, 9 dots share 340 - 42 = 298 units: the step is 33.1, and the dots stand
    // from 16.6 to 281.4.
    const float step = (ROW_SIZE.x - BOSS_BADGE_WIDTH) / float(normalLaps);
    for (int lap = 1; lap <= normalLaps; ++lap) AddDot(row, lap, step * (float(lap) - 0.5f));
    row.Picture("ui/lap_boss").At(Anchor::Right, -BOSS_BADGE_WIDTH / 2, 0);

    return row.Add<ExpContainer>();
}
