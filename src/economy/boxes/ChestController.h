#pragma once

#include <array>
#include <vector>

#include "platform/objects/Component.h"

// The chest beside the board whose icons show the permanent boosts that the player owns. It shows from stage 1
// on, and has a place and a size for each of the camera's zoom steps.
class ChestController : public Component {
public:
    using Points = std::vector<Ref<Object>>;  // by zoom step

    static inline Ref<ChestController> instance;

    std::array<Ref<Object>, 3> icon;  // damage, gold and lucky boxes
    Points targetPoint;
    Points targetPoint3x4;
    Points targetPoint1x2;

    void Init();
    void OnRaceChange();

    // Takes the places of the 3:4 layout for 0, and those of the 1:2 layout otherwise.
    void UpdateTargetPoint(int index) { targetPoint = index == 0 ? targetPoint3x4 : targetPoint1x2; }

    // Glides to the place of the present zoom step.
    void ChangingPositionCHest();

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    const Object& CurrentPoint() const;
};
