#pragma once

#include "platform/objects/Component.h"

class Hero;

// Puts the heroes into the fight for a look at them, and takes them out again.
class HeroLine : public Component {
public:
    void Toggle();

private:
    void Enter(Object& slot);
    void Throw(const Hero& hero);
};
