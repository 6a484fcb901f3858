#pragma once

#include "platform/animation/Figure.h"

// Where a figure's bones stand and what its slots show at one moment: Rest, Apply for each playing animation, Finish.
// Its memory is kept from one moment to the next.
class FigurePose {
public:
    static constexpr int OWN_ATTACHMENT = -1;  // no animation has keyed one

    struct Slot {
        Color color;
        int attachment;  // among those that the rig lists for the slot
    };

    void Rest(const Figure& figure);
    void Apply(const Figure& figure, const Rig::Animation& animation, float time);
    void Finish(const Figure& figure);

    const Affine& BoneToFigure(int bone) const { return toFigure[bone]; }
    const Slot& SlotAt(int slot) const { return slots[slot]; }

private:
    std::vector<Rig::Placement> placements;
    std::vector<Affine> toFigure;
    std::vector<Slot> slots;
};
