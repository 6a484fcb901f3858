#pragma once

#include <string_view>

#include "platform/objects/Component.h"

class Text;

// The bubble over a power-up's icon. Its pivot is the middle of its bottom edge. It must be active when the scene
// starts, to measure itself, and then hides.
class PowerUpToolTip : public Component {
public:
    Ref<Object> arrow;
    Ref<Text> name;
    Ref<Text> description;
    Ref<Text> cooldown;

    // Keeps the bubble on the screen, with its arrow on a point of the interface's camera.
    void UpdateUI(float3 arrowPos) const;
    void UpdateInfo(std::string_view newName, std::string_view newDescription) const;
    void ClampMinMax() const;

private:
    void Start() override;

    float offsetX = 0;  // half the size, in world units
    float offsetY = 0;
};
