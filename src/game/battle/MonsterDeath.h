#pragma once

#include "platform/objects/Component.h"

class Figure;
class SkeletalAnimation;

// A monster that only dies: it plays its death once and removes itself.
class MonsterDeath : public Component {
public:
    Ref<SkeletalAnimation> anim;
    std::string deathAnim = "death";

    void Init(const Figure& data);
};
