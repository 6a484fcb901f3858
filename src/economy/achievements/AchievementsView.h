#pragma once

#include "platform/objects/Component.h"

// The list of achievements, built afresh each time it shows. Its rows are its object's children, and that object's
// layout gives the list its height.
class AchievementsView : public Component {
public:
    Template row;  // with an AchievementView

private:
    void OnEnable() override;
    void OnDisable() override;
};
