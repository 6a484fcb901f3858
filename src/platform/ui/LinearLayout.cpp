/*
 * Each pass measures the line of active children, fits the object to it if asked, then places the
 * children one after another. A changed size is reported to ApplyAll, which takes it as a reason
 * for another round.
 */
#include "platform/ui/LinearLayout.h"

bool LinearLayout::Apply() {
    const bool vertical = axis == Axis::Vertical;
    const int along = int(axis);
    const int across = 1 - along;
    const float2 before{padding.left, padding.bottom};
    const float2 after{padding.right, padding.top};
    const float length = LineLength();

    bool resized = fit && Resize(Owner(), axis, before[along] + length + after[along]);
    const Rect room{Owner().LocalRect().min + before, Owner().LocalRect().max - after};
    const float lineMin = room.min[along] + (room.Size()[along] - length) * alignment[along];

    float used = 0;
    for (Object* child : Owner().Children()) {
        if (!child->ActiveSelf()) continue;
        if (stretch) resized |= Resize(*child, Axis(across), room.Size()[across]);
        const float2 size = child->Size();
        float2 corner = room.min + (room.Size() - size) * alignment;
        // Y points up, so the first child of a column gets the highest corner: heights 30 and 20
        // with spacing 10 make a length of 60 and corners 30 and 0 above lineMin.
        corner[along] = lineMin + (vertical ? length - used - size[along] : used);
        child->SetLocalPosition({corner + size * child->Pivot(), child->LocalPosition().z});
        used += size[along] + spacing;
    }
    return resized;
}

float LinearLayout::LineLength() const {
    float length = 0;
    int count = 0;
    for (const Object* child : Owner().Children()) {
        if (!child->ActiveSelf()) continue;
        length += child->Size()[int(axis)];
        ++count;
    }
    return length + spacing * float(std::max(count - 1, 0));
}
