/*
 * Creates the cameras and the roots for one scene, tying each root to a camera through its layer.
 */
#include "scene/Stage.h"

#include "platform/device/Screen.h"
#include "platform/objects/Scene.h"
#include "platform/ui/Raycaster.h"

namespace {

// The roots stand at z = 0, so the cameras look at them from ten units away.
constexpr float CAMERA_Z = -10;

Object& AddRoot(std::string name, Stage::Layer layer, float2 position) {
    Object& root = Scene::Create(std::move(name));
    root.SetLayer(layer);
    root.SetPosition({position, 0});
    return root;
}

}  // namespace

// Members are set in the order the header declares them. The overlay has no camera of its own: it
// shares the POPUPS layer, and its sorting layer sets it apart.
Stage::Stage()
    : boardCamera(AddCamera("Board Camera", WORLD, {})),
      uiCamera(AddCamera("UI Camera", BARS)),
      coinCamera(AddCamera("Coin Camera", COINS)),
      popupCamera(AddCamera("Popup Camera", POPUPS)),
      world(AddRoot("World", WORLD, {})),
      bars(AddCanvas("Bars", BARS, "UI")),
      coins(AddRoot("Coins", COINS, INTERFACE_CENTER)),
      popups(AddCanvas("Popups", POPUPS, "Popup")),
      overlay(AddCanvas("Overlay", POPUPS, "Overlay")) {
    boardCamera.isMain = true;
    boardCamera.background = Palette::INK;
}

Camera& Stage::AddCamera(std::string name, Layer layer, float2 center) {
    Object& object = Scene::Create(std::move(name));
    object.SetPosition({center, CAMERA_Z});
    auto& camera = object.Add<Camera>();
    // Half the height of the view: 12.8 / 2 = 6.4 units.
    camera.orthographicSize = Canvas::REFERENCE_SIZE.y / PIXELS_PER_UNIT / 2;
    // The layer's number gives both the drawing order and the mask: COINS is 2, so depth 2 and
    // mask 4.
    camera.depth = layer;
    camera.layerMask = 1u << layer;
    return camera;
}

Widget<Canvas> Stage::AddCanvas(std::string name, Layer layer, std::string_view sortingLayer, int order) {
    Object& root = AddRoot(std::move(name), layer, INTERFACE_CENTER);
    auto& canvas = root.Add<Canvas>();
    canvas.SetSorting(sortingLayer, order);
    // The reference is 720 / 1280 = 0.5625. A tablet at 0.75 gets 1 and keeps the height; a phone
    // at 0.5 gets 0 and keeps the width.
    canvas.SetMatch(Screen::Aspect() > Canvas::REFERENCE_SIZE.x / Canvas::REFERENCE_SIZE.y ? 1 : 0);
    root.Add<Raycaster>();
    return {root, canvas};
}
