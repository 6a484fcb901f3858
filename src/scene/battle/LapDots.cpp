#include "scene/battle/LapDots.h"

#include "foundation/storage/Settings.h"
#include "game/battle/ExpContainer.h"
#include "game/battle/ExpItem.h"
#include "game/battle/LevelData.h"
#include "platform/ui/Image.h"

namespace {

constexpr float2 ROW_SIZE{340, 42};
constexpr float BOSS_BADGE_WIDTH = 42;

Image& AddPicture(Object& parent, std::string name, std::string_view sprite, float x = 0) {
    Object& object = parent.AddChild(std::move(name));
    object.SetLocalPosition({x, 0, 0});
    Image& image = object.Add<Image>(sprite);
    image.SetNativeSize();
    image.raycastTarget = false;
    return image;
}

void AddDot(Object& row, int lap, float x) {
    Object& socket = AddPicture(row, "Lap", "ui/lap_todo", x).Owner();
    Object& light = AddPicture(socket, "Light", "ui/lap_done").Owner();
    Image& glow = AddPicture(light, "Glow", "effects/glow");
    glow.color = Color::Hex(0xfff3b0);

    ExpItem& dot = light.Add<ExpItem>();
    dot.lapId = lap;
    dot.smallDotSize = float2(20);
    dot.fakeBigDotSize = float2(90);
    dot.bigDotSize = float2(50);
    dot.exp_Glow_Rect = glow.Owner();
    dot.HideItem();
}

}  // namespace

ExpContainer& BuildLapDots(Object& parent) {
    Object& row = parent.AddChild("Lap dots");
    row.SetSize(ROW_SIZE);

    const LevelData& levels = LevelData::Instance();
    const int normalLaps = levels.LapCount(std::clamp(Kestrom::Settings::CurrentLevel(), 1, levels.LevelCount())) - 1;
    const float step = (ROW_SIZE.x - BOSS_BADGE_WIDTH) / float(normalLaps);
    for (int lap = 1; lap <= normalLaps; ++lap) AddDot(row, lap, -ROW_SIZE.x / 2 + step * (float(lap) - 0.5f));
    AddPicture(row, "Boss", "ui/lap_boss", (ROW_SIZE.x - BOSS_BADGE_WIDTH) / 2);

    return row.Add<ExpContainer>();
}
