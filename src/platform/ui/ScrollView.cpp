#include "platform/ui/ScrollView.h"

#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectMask.h"

namespace {

constexpr float WHEEL_STEP = 90;
constexpr float GIVE = 0.5f;         // the share of a pull past an end that the content follows at first
constexpr float TRACKING_RATE = 20;  // per second: how quickly the velocity follows the pointer's
constexpr float FRICTION = 2.2f;     // per second
constexpr float SPRING_RATE = 18;    // per second
constexpr float RESTING_SPEED = 5;   // units per second
constexpr float RESTING_SLACK = 0.1f;

}  // namespace

float ScrollView::VerticalPosition() const {
    return Range() > 0 ? 1 - Offset() / Range() : 1;
}

void ScrollView::SetVerticalPosition(float position) {
    Layout::ApplyAll();
    JumpTo((1 - position) * Range());
}

void ScrollView::Reveal(const Object& item) {
    Layout::ApplyAll();
    const Rect view = Owner().LocalRect();
    const Rect rect = (Owner().ToWorld().Inverse() * item.ToWorld()).Bounds(item.LocalRect());
    const float toShowBottom = view.min.y - rect.min.y;
    const float toShowTop = view.max.y - rect.max.y;
    JumpTo(Offset() + std::min(std::max(toShowBottom, 0.0f), toShowTop));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    dragging = true;
    lastOffset = Offset();
    grip = lastOffset - HeightOf(event);
}

// Past an end the content follows less and less, and never by more than the height of the view.
void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging) OnBeginDrag(event);
    const float wanted = grip + HeightOf(event);
    const float pull = Overshoot(wanted);
    SetOffset(wanted - pull + pull * GIVE / (1 + std::abs(pull) * GIVE / std::max(Owner().Size().y, 1.0f)));
}

void ScrollView::OnScroll(float notches) {
    if (!dragging) JumpTo(Offset() - notches * WHEEL_STEP);
}

void ScrollView::Awake() {
    if (!Owner().Get<RectMask>()) Owner().Add<RectMask>();
    if (!Owner().Get<Graphic>()) Owner().Add<Image>(Color().WithAlpha(0));
}

void ScrollView::LateUpdate() {
    const float seconds = Time::RealDelta();
    if (seconds <= 0) return;
    if (dragging) {
        velocity = Lerp(velocity, (Offset() - lastOffset) / seconds, seconds * TRACKING_RATE);
        lastOffset = Offset();
        return;
    }

    // Content that was filled in this frame is not out of range, only not laid out yet.
    if (std::abs(Overshoot(Offset())) > RESTING_SLACK) Layout::ApplyAll();
    if (std::abs(Overshoot(Offset())) > RESTING_SLACK) {
        SpringBack(seconds);
    } else if (velocity != 0) {
        Coast(seconds);
    }
}

void ScrollView::OnDisable() {
    dragging = false;
    velocity = 0;
}

float ScrollView::Offset() const {
    return content->LocalPosition().y + content->LocalRect().max.y - Owner().LocalRect().max.y;
}

void ScrollView::SetOffset(float offset) {
    content->SetAnchoredPosition(content->AnchoredPosition() + float2(0, offset - Offset()));
}

void ScrollView::JumpTo(float offset) {
    velocity = 0;
    SetOffset(offset - Overshoot(offset));
}

float ScrollView::Range() const {
    return std::max(content->Size().y - Owner().Size().y, 0.0f);
}

float ScrollView::HeightOf(const PointerEvent& event) const {
    return Owner().ToWorld().Inverse().Point(event.world).y;
}

// A critically damped spring, solved exactly so that a long frame cannot throw it.
void ScrollView::SpringBack(float seconds) {
    const float stretch = Overshoot(Offset());
    const float end = Offset() - stretch;
    const float decay = std::exp(-SPRING_RATE * seconds);
    const float drift = (velocity + SPRING_RATE * stretch) * seconds;
    const float remaining = (stretch + drift) * decay;
    velocity = (velocity - SPRING_RATE * drift) * decay;
    SetOffset(end + remaining);
    if (std::abs(remaining) <= RESTING_SLACK) JumpTo(end);
}

void ScrollView::Coast(float seconds) {
    velocity *= std::exp(-FRICTION * seconds);
    if (std::abs(velocity) < RESTING_SPEED) velocity = 0;
    SetOffset(Offset() + velocity * seconds);
}
