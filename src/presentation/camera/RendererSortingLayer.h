#pragma once

#include <string>

#include "platform/render/Renderer.h"

// Gives the renderer on its object a place in the drawing order.
class RendererSortingLayer : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    void ChangeSortingLayer(std::string name) {
        sortingLayerName = std::move(name);
        Apply();
    }

private:
    void Awake() override { Apply(); }
    void Apply() const { Owner().Get<Renderer>()->SetSorting(sortingLayerName, sortingOrder); }
};
