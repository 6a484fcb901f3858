#pragma once

#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "scene/kit/Widget.h"

// The cameras, and the roots that builders hang things on. From the back they draw: the world, the bars, falling and
// flying coins, the popups, the overlay. Only the board's camera ever moves or zooms. The others share one view, in
// which the screen is 12.8 units high, so a point means the same place to them all.
struct Stage {
    enum Layer { WORLD, BARS, COINS, POPUPS, CONSENT };

    static constexpr float2 INTERFACE_CENTER{19, 0};

    Stage();

    // A camera that shows one layer, over the layers before it.
    static Camera& AddCamera(std::string name, Layer layer, float2 center = INTERFACE_CENTER);

    // Another canvas over the whole screen, at least 720 by 1280 units, on any layer but WORLD and COINS.
    static Widget<Canvas> AddCanvas(std::string name, Layer layer, std::string_view sortingLayer, int order = 0);

    Camera& boardCamera;
    Camera& uiCamera;
    Camera& coinCamera;
    Camera& popupCamera;

    Object& world;  // its origin is the middle of the board's top edge
    const Widget<Canvas> bars;
    Object& coins;  // not a canvas; its origin is the middle of the screen
    const Widget<Canvas> popups;
    const Widget<Canvas> overlay;  // what flies or shows over the popups
};
