#pragma once

#include <string_view>

#include "platform/objects/Component.h"

class Text;

// A text that rises and fades for a second.
class TextFlyUp : public Component {
public:
    float distance = 1;  // world units
    float timeFly = 1;
    Ref<Text> myText;

    void Setup(std::string_view content, float3 position, Action callBack);
    void SetPercent(float t);

private:
    Routine Fly(Action callBack);

    float3 startPos;
    float3 targetPos;
};
