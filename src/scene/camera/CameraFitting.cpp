#include "scene/camera/CameraFitting.h"

#include "game/battle/Arena.h"
#include "platform/objects/Scene.h"
#include "presentation/camera/Background.h"
#include "presentation/camera/CameraController.h"
#include "presentation/camera/CameraExchange.h"
#include "presentation/camera/CameraExtra.h"
#include "presentation/camera/CameraSizeManager.h"
#include "presentation/camera/SpriteRenderRect.h"
#include "scene/Stage.h"
#include "scene/battle/ArenaScene.h"
#include "scene/board/BoardScene.h"

namespace {

// The columns and rows that can be open at each zoom step.
constexpr float2 CELLS_IN_VIEW[CameraController::STEPS] = {{4, 3}, {4, 4}, {4, 5}, {6, 5}, {6, 6}};

// What the bars leave free, in canvas units from the screen's edges: down to the middle of the hit-point bar, up to
// the tops of the power-up buttons, and beside the cells.
constexpr float TOP_MARGIN = 166;
constexpr float BOTTOM_MARGIN = 232;
constexpr float SIDE_MARGIN = 12;

// A class of screens.
struct Shape {
    const char* name;
    float2 canvas;     // the smallest of the class: what is clear of the bars there is clear on all of them
    float hitPointsY;  // where the hit-point bar stands in the world
};

constexpr float2 REFERENCE = Canvas::REFERENCE_SIZE;
constexpr Shape TALL{"1:2 or longer", {REFERENCE.x, REFERENCE.x / CameraSizeManager::NARROWEST_9X16}, HIT_POINTS_Y_1X2};
constexpr Shape USUAL{"9:16", REFERENCE, HIT_POINTS_Y};
constexpr Shape WIDE{
    "3:4 or 2:3", {REFERENCE.y * CameraSizeManager::WIDEST_9X16, REFERENCE.y}, HIT_POINTS_Y - Arena::HP_DROP_3X4};

// The closest view in which all from the hit-point bar down to the last row lies between the margins.
Rect Frame(const Shape& shape, float2 cells) {
    const float2 subject = cells * CELL_SIZE + float2(0, shape.hitPointsY);
    const float2 room = shape.canvas - float2(2 * SIDE_MARGIN, TOP_MARGIN + BOTTOM_MARGIN);
    const float worldPerUnit = std::max(subject.x / room.x, subject.y / room.y);

    const float2 size = shape.canvas * worldPerUnit;
    const float top = shape.hitPointsY + TOP_MARGIN * worldPerUnit;
    return Rect::Around({0, top - size.y / 2}, size);
}

StoreCameraRects& BuildFrames(Object& parent, const Shape& shape) {
    Object& object = parent.AddChild(shape.name);
    object.SetActive(false);
    auto& store = object.Add<StoreCameraRects>();
    for (const float2& cells : CELLS_IN_VIEW) {
        const Rect frame = Frame(shape, cells);
        Object& rect = object.AddChild("Frame");
        rect.SetLocalPosition({frame.Center(), 0});
        rect.SetSize(frame.Size());
        store.cameraRects.push_back(rect);
    }
    return store;
}

// A plate of colour behind the scenery, from the horizon far up or down.
Object& AddFill(Object& parent, float direction, Color color) {
    constexpr float2 SIZE{18, 40};
    Object& fill = parent.AddChild("Fill");
    fill.SetActive(false);
    fill.SetLocalPosition({0, direction * SIZE.y / 2, 0});
    fill.SetSize(SIZE);
    auto& plate = fill.Add<SpriteRenderer>("effects/square");
    plate.color = color;
    plate.SetSorting("Background", -1000);
    fill.Add<SpriteRenderRect>();
    return fill;
}

void BuildBackground(Object& object) {
    auto& background = object.Add<Background>();
    background.fillTop = AddFill(object, 1, Color::Hex(0x2f93f5));
    background.fillBottom = AddFill(object, -1, Palette::DARK_GREEN);
}

}  // namespace

ZoomView ViewAtStep(int step, float aspect) {
    const bool tall = aspect < CameraSizeManager::NARROWEST_9X16;
    const Shape& shape = tall ? TALL : aspect < CameraSizeManager::WIDEST_9X16 ? USUAL : WIDE;
    const float2 frame = Frame(shape, CELLS_IN_VIEW[step]).Size();
    const float width = std::max(frame.x, frame.y * aspect);
    return {width, CELLS_IN_VIEW[step].x * CELL_SIZE, width / std::max(REFERENCE.x, REFERENCE.y * aspect)};
}

void BuildCameraFitting(const Stage& stage) {
    Object& object = Scene::Create("Camera fitting");

    auto& exchange = object.Add<CameraExchange>();
    exchange.uiCamera = stage.uiCamera;
    exchange.mainCamera = stage.boardCamera;
    exchange.coinCamera = stage.coinCamera;

    // Until the controller starts, what wakes sees the same width of the board on every screen.
    auto& width = stage.boardCamera.Owner().Add<CameraExtra>();
    width.preserveHorizontalFov = true;
    width.keepMinHorizontalFov = false;

    auto& frames = object.Add<CameraSizeManager>();
    frames.store1x2orLonger = BuildFrames(object, TALL);
    frames.store9x16 = BuildFrames(object, USUAL);
    frames.store3x4or2x3 = BuildFrames(object, WIDE);

    auto& controller = object.Add<CameraController>();
    controller.cameraBoard = stage.boardCamera;
    controller.cameraSizeMng = frames;

    BuildBackground(stage.world.AddChild("Background"));
}
