/*
 * Moves the side points of an edge collider to half the coin camera's visible width whenever a
 * camera zoom completes, listening only while enabled.
 */
#include "presentation/camera/EdgeCoint.h"

#include "foundation/events/EventDispatcher.h"
#include "platform/input/EdgeCollider.h"
#include "platform/render/Camera.h"

void EdgeCoint::OnEnable() {
    EventDispatcher::Instance().AddListener(EventName::COMPLETED_ZOOM_CAMERA, {this, &EdgeCoint::FitWidth});
}

void EdgeCoint::OnDisable() {
    EventDispatcher::Instance().RemoveListener(EventName::COMPLETED_ZOOM_CAMERA, {this, &EdgeCoint::FitWidth});
}

void EdgeCoint::FitWidth() {
    const float halfWidth = coinCamera->VisibleRect().Width() / 2;
    std::vector<float2>& points = Owner().Get<EdgeCollider>()->points;
    // Point 4 closes the frame on point 0, so both must move together.
    for (const int left : {0, 1, 4}) points.at(left).x = -halfWidth;
    for (const int right : {2, 3}) points.at(right).x = halfWidth;
}
