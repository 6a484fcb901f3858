/*
 * Lays the checkered ground, creates the card pool and sets up the board view with its templates
 * for cells and gold boxes. Tiles and board are placed separately but share CELL_SIZE and
 * BOARD_SIZE, and both span the area from y = 0 down to -BOARD_SIZE.y. A change to the origin of
 * one must be made to the other.
 */
#include "scene/board/BoardScene.h"

#include "game/board/BoardView.h"
#include "game/board/CardPoolList.h"
#include "game/board/CellView.h"
#include "game/startup/Constants.h"
#include "platform/animation/SkeletalAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "scene/Stage.h"
#include "scene/battle/LuckyMergeTemplate.h"
#include "scene/board/CardTemplate.h"
#include "scene/boxes/GoldBoxTemplate.h"

namespace {

const float2 BOARD_SIZE = CELL_SIZE * float2(Constants::MAX_COLUMNS, Constants::MAX_ROWS);

// Orders on the background layer. The arena lies between the ground and the tiles.
constexpr int GROUND_ORDER = -100;
constexpr int TILE_ORDER = 100;
constexpr int COVER_ORDER = 101;

// Costs a frame nothing except while it plays.
SkeletalAnimation& AddBurst(Object& cell, const std::string& figure) {
    Object& object = cell.AddChild(figure);
    object.SetActive(false);
    auto& burst = object.Add<SkeletalAnimation>(figure);
    burst.SetSortingLayer("Effects");
    // The burst switches its own object off when it ends, so whoever plays it must switch the
    // object on first.
    burst.Completed += [&object](std::string_view) { object.SetActive(false); };
    return burst;
}

void BuildCell(Object& object) {
    object.SetSize(float2(CELL_SIZE));
    auto& cell = object.Add<CellView>();
    cell.grass = object.AddChild("Cover").Add<SpriteRenderer>("board/bush");
    cell.grass->SetSorting("Background", COVER_ORDER);
    cell.destroyCardEffect = AddBurst(object, "bush_burst");
    cell.mergeCardEffect = AddBurst(object, "merge_burst");
    cell.luckyMergeItem = LuckyMergeTemplate();
}

void BuildGround(Object& world) {
    Object& ground = world.AddChild("Ground");
    ground.Add<SkeletalAnimation>("ground").SetSorting("Background", GROUND_ORDER);

    for (int row = 0; row < Constants::MAX_ROWS; ++row) {
        for (int column = 0; column < Constants::MAX_COLUMNS; ++column) {
            Object& tile = ground.AddChild("Tile");
            // The half moves the position from a tile's corner to its middle. Column 0 lands 0.75
            // to the right of the board's left edge, and row 0 lies at y = -0.75, with later rows
            // further down.
            tile.SetLocalPosition({(column + 0.5f) * CELL_SIZE - BOARD_SIZE.x / 2, -(row + 0.5f) * CELL_SIZE, 0});
            const char* const sprite = (row + column) % 2 == 0 ? "board/tile_light" : "board/tile_dark";
            tile.Add<SpriteRenderer>(sprite).SetSorting("Background", TILE_ORDER);
        }
    }
}

void BuildBoardView(Object& world) {
    Object& object = world.AddChild("Board");
    object.SetPivot({0.5f, 0});
    object.SetSize(BOARD_SIZE);
    // The pivot is the middle of the bottom edge, so lowering it by the board's height puts the
    // top edge at y = 0, where the tiles begin.
    object.SetLocalPosition({0, -BOARD_SIZE.y, 0});

    auto& view = object.Add<BoardView>();
    view.cellView = {"Cell", BuildCell};
    view.goldBox = GoldBoxTemplate();
}

}  // namespace

void BuildBoard(const Stage& stage) {
    BuildGround(stage.world);
    stage.world.AddChild("CardPool").Add<CardPoolList>().cardTemplate = CardTemplate();
    BuildBoardView(stage.world);
}
