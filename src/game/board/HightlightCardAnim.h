#pragma once

#include <string>
#include <string_view>

#include "platform/objects/Component.h"

class SkeletalAnimation;

// A looping glow that marks a card, and follows it from one sorting layer to the next.
class HightlightCardAnim : public Component {
public:
    std::string animationName;
    Ref<SkeletalAnimation> hightlightCardAnim;
    int orderLayerDefault = 0;

    void SetHightlightCard(bool isHightlight, bool isCardMoving);
    void SetupSortingLayerName(std::string_view layer);
    void Reset();

private:
    bool isShowing = false;
};
