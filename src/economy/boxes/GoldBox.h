#pragma once

#include <string>

#include "economy/boxes/GoldBoxData.h"
#include "platform/input/PointerHandlers.h"
#include "platform/objects/Component.h"

class SkeletalAnimation;

// A piggy bank on a cell of the board, under that cell's view. A tap breaks it and opens its popup. The broken box
// keeps its cell until the popup has paid its gold or passed it on, so that a save in between, as on a pause, still
// finds the pig there.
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
    void ShowGoldBoxPopUp();

    void OnPointerUp(const PointerEvent&) override {
        if (!broken) OpenGoldBox();
    }

private:
    Routine Enter(Ref<SkeletalAnimation> pig, std::string entrance) const;
    void FreeCell();

    BoxType boxType = BoxType::Normal;
    bool broken = false;
};
