/*
 * Builds the board's input object: a swipe control that draws a line and a shadow card for
 * dragging, both handed to one GameControl. A finished line goes from the SwipeControl to the Game
 * as a list of points, and the Game does the merging.
 */
#include "scene/board/BoardInput.h"

#include "game/board/CardView.h"
#include "game/board/DragShadowCard.h"
#include "game/board/Game.h"
#include "game/board/GameControl.h"
#include "game/board/SwipeControl.h"
#include "platform/input/BoxCollider.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "scene/Stage.h"
#include "scene/board/BoardScene.h"

namespace {

SwipeControl& BuildSwipe(Object& object, Camera& camera) {
    auto& line = object.Add<LineRenderer>();
    line.startWidth = 0.08f;
    line.endWidth = 0.26f;
    line.startColor = Palette::BLUE.WithAlpha(0.5f);
    line.endColor = Palette::BLUE;

    auto& swipe = object.Add<SwipeControl>();
    swipe.targetCamera = camera;
    swipe.lineRenderer = line;
    swipe.sortingLayer = "Effects";
    // Game::instance is read when a line has been drawn, not while this is built, so the input can
    // be set up before the Game exists.
    swipe.OnDrawnLineEvent += [](const std::vector<float2>& points) { Game::instance->MergeCellWithLine(points); };
    return swipe;
}

DragShadowCard& BuildShadow(Object& object) {
    object.Add<BoxCollider>(float2(CELL_SIZE));
    auto& shadow = object.Add<DragShadowCard>();

    shadow.picture = object.Add<SpriteRenderer>();
    shadow.picture->color = Color().WithAlpha(0.75f);
    shadow.picture->GetMaterial() = {.fillColor = Palette::INK, .fillPhase = 0.5f};
    shadow.picture->SetSorting(CardView::MOVING_LAYER, 0);

    // The level is a child with order 1 on the same layer as the picture, which has order 0, so
    // the number is drawn over the picture.
    shadow.textView = object.AddChild("Level").Add<WorldText>(TextStyle::Outlined(64));
    shadow.textView->SetSorting(CardView::MOVING_LAYER, 1);
    return shadow;
}

}  // namespace

void BuildBoardInput(const Stage& stage) {
    Object& object = stage.world.AddChild("Board input");
    auto& control = object.Add<GameControl>();
    control.swipeControl = BuildSwipe(object.AddChild("Swipe"), stage.boardCamera);
    control.shadownCard = BuildShadow(object.AddChild("Shadow"));
}
