/*
 * Keeps a tooltip bubble inside the visible area of the interface's camera, while its arrow stays
 * in line with the icon.
 */
#include "economy/powerups/PowerUpToolTip.h"

#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "presentation/camera/CameraExchange.h"

void PowerUpToolTip::UpdateUI(float3 arrowPos) const {
    ClampMinMax();
    float3 position = arrow->LocalPosition();
    // Converted after the clamp has moved the bubble; done earlier, the arrow would be off by that
    // shift.
    position.x = Owner().InverseTransformPoint(arrowPos).x;
    arrow->SetLocalPosition(position);
}

void PowerUpToolTip::UpdateInfo(std::string_view newName, std::string_view newDescription) const {
    name->SetText(newName);
    description->SetText(newDescription);
}

void PowerUpToolTip::ClampMinMax() const {
    const Rect screen = CameraExchange::Instance()->uiCamera->VisibleRect();
    float3 position = Owner().Position();
    position.x = std::clamp(position.x, screen.min.x + offsetX, screen.max.x - offsetX);
    // The pivot lies on the bottom edge, so only the top needs room, and it needs the full height.
    position.y = std::clamp(position.y, screen.min.y, screen.max.y - 2 * offsetY);
    Owner().SetPosition(position);
}

void PowerUpToolTip::Start() {
    const float2 half = Owner().WorldRect().Size() / 2.0f;
    offsetX = half.x;
    offsetY = half.y;
    Owner().SetActive(false);
}
