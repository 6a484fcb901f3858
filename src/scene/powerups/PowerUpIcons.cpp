#include "scene/powerups/PowerUpIcons.h"

#include "economy/powerups/PowerUpItemView.h"
#include "economy/powerups/PowerUpToolTip.h"
#include "economy/powerups/PowerUpUIMgr.h"
#include "economy/powerups/SlotManager.h"
#include "platform/device/Screen.h"
#include "platform/input/BoxCollider.h"
#include "presentation/camera/CameraController.h"
#include "scene/Stage.h"
#include "scene/camera/CameraFitting.h"

namespace {

// Two columns, one on each side of the board.
struct Place {
    const char* powerUpId;
    float side;
    int row;  // counted from the board's top edge
};

constexpr Place PLACES[] = {
    {"powerup_damage", -1, 0},     {"powerup_auto_merge", -1, 1},   {"powerup_x2_gold", -1, 2},
    {"powerup_random_card", 1, 0}, {"powerup_card_duration", 1, 1}, {"powerup_gold_monster", 1, 2},
};

// In the world.
constexpr float FIGURE_SIZE = 1.04f;  // at scale 1
constexpr float ABOVE_THE_WALL = 0.9f;
constexpr float DEPTH = 1;  // a gift box that hovers over an icon gets the tap

// In canvas units, so that an icon looks the same at every zoom step.
constexpr float ICON_SIZE = 66;
constexpr float ICON_PITCH = 74;

constexpr float ASPECT_3X4 = 0.75f;
constexpr float ASPECT_9X16 = Canvas::REFERENCE_SIZE.x / Canvas::REFERENCE_SIZE.y;

// A column hangs down beside the cells. Where they leave no room, both stand at the left of the arena instead:
// the boost chest and the boss's buttons have the right.
float2 PositionOf(const Place& place, const ZoomView& view) {
    const float pitch = ICON_PITCH * view.worldPerUnit;
    const float distance = (float(place.row) + 0.5f) * pitch;
    if (view.width - view.cellsWidth >= 2 * pitch) return {place.side * (view.cellsWidth + pitch) / 2, -distance};
    return {(place.side < 0 ? 0.5f : 1.5f) * pitch - view.width / 2, ABOVE_THE_WALL + distance};
}

PowerUpItemView::Anchors BuildAnchors(Object& parent, const Place& place, float aspect) {
    PowerUpItemView::Anchors anchors;
    for (int step = 0; step < CameraController::STEPS; ++step) {
        const ZoomView view = ViewAtStep(step, aspect);
        Object& anchor = parent.AddChild("Anchor");
        anchor.SetLocalPosition({PositionOf(place, view), DEPTH});
        anchor.SetLocalScale(ICON_SIZE * view.worldPerUnit / FIGURE_SIZE);
        anchors.emplace_back(anchor);
    }
    return anchors;
}

void BuildIcon(Object& parent, Object& anchors, const Place& place) {
    Object& object = parent.AddChild(place.powerUpId);
    object.SetActive(false);
    object.Add<BoxCollider>(float2(FIGURE_SIZE));

    auto& icon = object.Add<PowerUpItemView>();
    icon.powerUpId = place.powerUpId;
    icon.anim = object.Add<SkeletalAnimation>();
    icon.anim->SetSortingLayer("Card");
    icon.crazyAnimation = "crazy";

    icon.pos = object.AddChild("Tooltip anchor");
    icon.pos->SetLocalPosition({0, FIGURE_SIZE * 0.8f, 0});
    icon.posReference = icon.pos;

    icon.targetPoint3x4 = BuildAnchors(anchors, place, ASPECT_3X4);
    icon.targetPoint1x2 = BuildAnchors(anchors, place, std::min(Screen::Aspect(), ASPECT_9X16));
}

PowerUpToolTip& BuildToolTip() {
    const auto bubble = Stage::AddCanvas("Tooltip", Stage::POPUPS, "UI").Picture("ui/tooltip").Sized(400, 176);
    bubble.Owner().SetPivot(Anchor::Bottom);
    auto& tip = bubble.Add<PowerUpToolTip>();
    tip.arrow = bubble.Picture("ui/tooltip_arrow").At(Anchor::Bottom, 0, -7);
    tip.name = bubble.Value(Ink::Dark(30)).Across(Anchor::Top, -32, 40, 20);
    tip.description = bubble.Value(Ink::Soft(24).Wrapped()).Across(Anchor::Top, -84, 64, 20);
    tip.cooldown = bubble.Value(Ink::Dark(28).In(Palette::DARK_GREEN)).Across(Anchor::Bottom, 38, 36, 20);
    return tip;
}

}  // namespace

void BuildPowerUpIcons(const Stage& stage) {
    Object& icons = stage.world.AddChild("Power-ups");
    Object& anchors = stage.world.AddChild("Power-up anchors");
    anchors.SetActive(false);
    for (const Place& place : PLACES) BuildIcon(icons, anchors, place);
    icons.Add<SlotManager>().powerUpWorldPos = icons;

    auto& manager = icons.Add<PowerUpUIMgr>();
    manager.toolTipScript = BuildToolTip();
    manager.toolTip = manager.toolTipScript->Owner();
}
