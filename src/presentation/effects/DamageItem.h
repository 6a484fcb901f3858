#pragma once

#include "foundation/storage/SecuredDouble.h"
#include "platform/objects/Component.h"

class WorldText;

// A damage number that rises, fades and hides itself.
class DamageItem : public Component {
public:
    Ref<WorldText> textDamage;
    float duration = 1;  // seconds
    float distance = 0.6f;
    float alpha = 1;

    void Show(SecuredDouble damage);

private:
    Routine Rise();
};
