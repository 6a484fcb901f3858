#pragma once

#include <string>

#include "economy/boxes/GoldBoxData.h"
#include "platform/input/PointerHandlers.h"
#include "platform/objects/Component.h"

class SkeletalAnimation;

// A piggy bank on a cell of the board, under that cell's view. A tap breaks it, frees the cell and opens its popup.
class GoldBox : public Component, public PressHandler {
public:
    using BoxType = GoldBoxType;
    using BoxData = GoldBoxData;

    Ref<SkeletalAnimation> greenPig;
    Ref<SkeletalAnimation> pinkPig;
    std::string greenEntranceAnimationName = "entrance";
    std::string pinkEntranceAnimationName = "entrance";
    std::string idleAnimationName = "Idle";

    void SetBoxType(BoxType type);
    void OpenGoldBox();
    void ShowGoldBoxPopUp() const;

    void OnPointerUp(const PointerEvent&) override { OpenGoldBox(); }

private:
    Routine Enter(Ref<SkeletalAnimation> pig, std::string entrance) const;

    BoxType boxType = BoxType::Normal;
};
