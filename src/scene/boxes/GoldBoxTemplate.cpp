/*
 * Describes a gold box as a collider slightly smaller than a cell, 1.48 against 1.5, and a GoldBox
 * that holds two figures, green and pink. Both are built into every copy, on the layer of resting
 * cards.
 */
#include "scene/boxes/GoldBoxTemplate.h"

#include "economy/boxes/GoldBox.h"
#include "game/board/CardView.h"
#include "platform/animation/SkeletalAnimation.h"
#include "platform/input/BoxCollider.h"

namespace {

SkeletalAnimation& AddPig(Object& box, const std::string& figure) {
    auto& pig = box.AddChild(figure).Add<SkeletalAnimation>(figure);
    pig.SetSortingLayer(CardView::RESTING_LAYER);
    return pig;
}

void BuildGoldBox(Object& object) {
    object.Add<BoxCollider>(float2(1.48f));
    auto& box = object.Add<GoldBox>();
    box.greenPig = AddPig(object, "pig:green");
    box.pinkPig = AddPig(object, "pig:pink");
}

}  // namespace

Template GoldBoxTemplate() {
    return {"Gold box", BuildGoldBox};
}
