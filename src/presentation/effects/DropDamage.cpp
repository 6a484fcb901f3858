/*
 * Throws the number along a parabola. The owner fills in the fields, calls Throw once and then
 * Fall each frame. Each position is worked out from the origin and the total time, so frame steps
 * do not add up errors.
 */
#include "presentation/effects/DropDamage.h"

#include "platform/render/WorldText.h"

void DropDamage::Throw() {
    const std::string text = damageTaken.FormattedString();
    textShowDamage->color = colorDamage[0];
    textShowDamage->SetText(text);
    shadow->color = colorDamage[1];
    shadow->SetText(text);

    Owner().SetPosition({originPosition, 0});
    Owner().SetLocalScale({textScale, textScale, 1});
    currentTimeDrop = 0;
    // Fall uses the stored sine and cosine, so a later change of `shotAngle` has no effect until
    // this runs again.
    CalculateSinCosAngle();
}

void DropDamage::Fall() {
    currentTimeDrop += timeScale * Time::Delta();
    Owner().SetPosition({originPosition + CalculateCurrentXY(currentTimeDrop), 0});
}

void DropDamage::CalculateSinCosAngle() {
    cosAngle = std::cos(Radians(shotAngle));
    sinAngle = std::sin(Radians(shotAngle));
}

float2 DropDamage::CalculateCurrentXY(float timeT) const {
    return {shotForce * cosAngle * timeT, shotForce * sinAngle * timeT - gravity * timeT * timeT / 2};
}

float DropDamage::CalculateTimeDrop() const {
    const float timeToTop = shotForce * sinAngle / gravity;
    // Rise and fall take equally long: force 9.8 straight up under gravity 9.8 gives 1 + 1 = 2. A
    // downward throw has a negative time to the top, and the sum is 0.
    return timeToTop + std::abs(timeToTop);
}

void DropDamage::Awake() {
    textShowDamage = Owner().Get<WorldText>();
}
