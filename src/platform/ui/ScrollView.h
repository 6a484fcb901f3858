#pragma once

#include "platform/input/PointerHandlers.h"
#include "platform/objects/Component.h"

// Moves a tall child up and down behind its object's rectangle: by drag, with inertia and elastic ends, and by wheel.
// It gives its object a mask and, if that has no graphic, an invisible one to take the pointer. The content's position
// is all the state there is, so other code may set it too. Disabled, the view stands still but can be told to scroll.
class ScrollView final : public Component, public DragHandler, public ScrollHandler {
public:
    explicit ScrollView(Object& content) : content(content) {}

    Object& Content() const { return *content; }

    // 1 at the top, 0 at the bottom.
    float VerticalPosition() const;
    void SetVerticalPosition(float position);

    // Scrolls, at once, just far enough to show something that lies in the content.
    void Reveal(const Object& item);

    void OnGrab() override { velocity = 0; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { dragging = false; }
    void OnScroll(float notches) override;

private:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

    // The offset is how far the content's top is above the view's; at rest it lies between 0 and the range.
    float Offset() const;
    void SetOffset(float offset);
    void JumpTo(float offset);
    float Range() const;
    float Overshoot(float offset) const { return offset - std::clamp(offset, 0.0f, Range()); }
    float HeightOf(const PointerEvent& event) const;
    void SpringBack(float seconds);
    void Coast(float seconds);

    Ref<Object> content;
    bool dragging = false;
    float grip = 0;  // the offset less the pointer's height, while dragging
    float lastOffset = 0;
    float velocity = 0;
};
