#pragma once

#include <array>

#include "foundation/storage/SecuredDouble.h"
#include "platform/objects/Color.h"
#include "platform/objects/Component.h"

class WorldText;

// One damage number, thrown out of the monster. It is a WorldText, with a second one for its shadow.
class DropDamage : public Component {
public:
    using Colors = std::array<Color, 2>;  // the text's and the shadow's

    Ref<WorldText> shadow;
    float shotAngle = 90;  // degrees
    float shotForce = 0;
    float timeScale = 1;
    float textScale = 1;
    SecuredDouble damageTaken;
    Colors colorDamage;
    float gravity = 9.8f;

    void SetOriginPosition(float3 point) { originPosition = point; }

    // Shows the number at its origin, as the fields above describe it.
    void Throw();

    // Moves it on by a frame.
    void Fall();

    void CalculateSinCosAngle();
    float2 CalculateCurrentXY(float timeT) const;  // from the origin
    float CalculateTimeDrop() const;               // until it is back at the origin's height

private:
    void Awake() override;

    Ref<WorldText> textShowDamage;
    float2 originPosition;
    float cosAngle = 0;
    float sinAngle = 1;
    float currentTimeDrop = 0;
};
