/*
 * Builds three separate things: the lucky box's reveal on a canvas of its own, the manager that
 * holds the gift box template, and the boost chest in the world. The reveal and the chest are
 * built at once, while a gift box is built only from its template. Each controller gets references
 * to its parts here, and the chest is also driven by two events.
 */
#include "scene/boxes/BoxesScene.h"

#include "economy/boxes/BoxItem.h"
#include "economy/boxes/BoxManager.h"
#include "economy/boxes/ChestController.h"
#include "economy/boxes/LuckyBoxController.h"
#include "foundation/events/EventListener.h"
#include "foundation/events/EventName.h"
#include "platform/input/BoxCollider.h"
#include "platform/objects/Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "scene/Stage.h"

namespace {

constexpr float REVEAL_BUTTON_WIDTH = 360;

// The boost chest stands on the arena's floor near the screen's edge, and grows as the camera draws back.
constexpr float CHEST_Y = 1.35f;
constexpr float CHEST_SCALES[] = {0.8f, 0.9f, 1, 1, 1.1f};
constexpr int CHEST_ORDER = 50;

void BuildLuckyBox() {
    const auto canvas = Stage::AddCanvas("Lucky box", Stage::POPUPS, "UI");
    auto& reveal = canvas.Add<LuckyBoxController>();

    // Only the overlay is hidden. The controller sits on the canvas above it, which stays active,
    // so it can run while nothing shows.
    const auto overlay = canvas.Shade(Palette::DIM.WithAlpha(0.9f)).Solid().Hidden();
    reveal.boardViewFake = overlay;
    reveal.skeletonBox = overlay.Skeleton("lucky_box").At(0, 100).Scaled(1.2f);
    overlay.Picture("ui/ribbon")
        .At(0, 470)
        .Sized(500, 92)
        .Label("LUCKY_BOX.HEADER", Ink::Light(42))
        .Fill(56, 4, 56, 24);
    reveal.cannonName = overlay.Value(Ink::Light(46).In(Palette::GOLD)).At(0, -250).Sized(640, 64);

    const auto buttons = overlay.Column(20).At(0, -410).Sized(REVEAL_BUTTON_WIDTH, 0);
    buttons->stretch = true;
    // The column holds four buttons but only two actions: upgrade and loading share
    // ClickedButtonUpgrade, while max and close share ClickedButtonClose. A change to either
    // method therefore affects two buttons.
    reveal.upgradeButton =
        buttons.VideoButton("BT.UPGRADE").Calls(&LuckyBoxController::ClickedButtonUpgrade, "ClickedButtonUpgrade");
    reveal.loadingButton = buttons.VideoButton("LUCKY_BOX.LOADING")
                               .Calls(&LuckyBoxController::ClickedButtonUpgrade, "ClickedButtonUpgrade");
    reveal.maxButton = buttons.Button(Tone::Gold, "LUCKY_BOX.MAX")
                           .Calls(&LuckyBoxController::ClickedButtonClose, "ClickedButtonClose");
    reveal.closeButton = buttons.Button(Tone::Confirm, "BT.COLLECT")
                             .Calls(&LuckyBoxController::ClickedButtonClose, "ClickedButtonClose");
}

void BuildGiftBox(Object& object) {
    object.Add<SkeletalAnimation>("gift_box").SetSortingLayer("Effects");
    object.Add<BoxCollider>(float2(1.85f, 1.4f));

    auto& box = object.Add<BoxItem>();
    // The explosion's target is the gift box itself, while the burst is a child that stays off
    // until it is needed.
    box.targetExplosion = object;
    Object& burst = object.AddChild("Burst");
    burst.SetActive(false);
    box.boxEffect = burst.Add<SkeletalAnimation>("gift_burst", "animation");
    box.boxEffect->SetSortingLayer("Effects");
}

Object& AddBadge(Object& chest, const std::string& sprite, float2 position) {
    Object& badge = chest.AddChild(sprite);
    badge.SetLocalPosition({position, 0});
    // One order above the chest, 51 against 50, so the badges are never hidden behind it.
    badge.Add<SpriteRenderer>(sprite).SetSorting("Background", CHEST_ORDER + 1);
    return badge;
}

// Makes one point for each zoom step. The number of points so far picks the scale, so the first x
// gets 0.8 and the fifth 1.1. A list must not be longer than CHEST_SCALES, which has five entries.
ChestController::Points AddChestPoints(Object& parent, std::initializer_list<float> xByStep) {
    ChestController::Points points;
    for (const float x : xByStep) {
        Object& point = parent.AddChild("Point");
        point.SetLocalPosition({x, CHEST_Y, 0});
        point.SetLocalScale(CHEST_SCALES[points.size()]);
        points.emplace_back(point);
    }
    return points;
}

void Listen(Object& object, std::string_view event, Action handler) {
    auto& listener = object.Add<EventListener>();
    listener.eventName = event;
    listener.handler = std::move(handler);
}

void BuildBoostChest() {
    Object& root = Scene::Create("Boost chest");
    Object& object = root.AddChild("Chest");
    object.Add<SkeletalAnimation>("boost_chest", "idle", true).SetSorting("Background", CHEST_ORDER);

    auto& chest = object.Add<ChestController>();
    chest.icon = {AddBadge(object, "items/boost_damage", {-0.46f, 0.52f}),
                  AddBadge(object, "items/boost_gold", {0, 0.74f}),
                  AddBadge(object, "items/boost_lucky", {0.46f, 0.52f})};
    // Three lists for three shapes of screen: the wider the screen, the further out the chest
    // stands. Steps three and four share x = 4.3 and scale 1 here, so the chest keeps its place
    // between them.
    chest.targetPoint = AddChestPoints(root, {3.3f, 3.8f, 4.3f, 4.3f, 4.8f});
    chest.targetPoint3x4 = AddChestPoints(root, {3.7f, 4.3f, 4.9f, 4.9f, 5.5f});
    chest.targetPoint1x2 = AddChestPoints(root, {2.55f, 2.8f, 3.1f, 3.2f, 3.4f});

    // The listeners sit on the root rather than on the chest, so switching the chest's object off
    // leaves them active.
    Listen(root, EventName::COMPLETED_ZOOM_CAMERA, {&chest, &ChestController::ChangingPositionCHest});
    Listen(root, EventName::PERMANENT_BOOST_CHANGED, {&chest, &ChestController::Init});
}

}  // namespace

void BuildBoxes() {
    BuildLuckyBox();
    Scene::Create("Gift boxes").Add<BoxManager>().box = {"Gift box", BuildGiftBox};
    BuildBoostChest();
}
