/*
 * Computes a pose in three passes: resting values, keyed changes from the animations, then bone
 * transforms chained from parent to child. Finish must come last, because BoneToFigure reads what
 * it computes.
 */
#include "platform/animation/FigurePose.h"

void FigurePose::Rest(const Figure& figure) {
    placements = figure.RestPose();
    slots.clear();
    for (const Rig::Slot& slot : figure.GetRig().slots) slots.push_back({slot.color, OWN_ATTACHMENT});
}

void FigurePose::Apply(const Figure& figure, const Rig::Animation& animation, float time) {
    for (const auto& channel : animation.bones) {
        // Keys are relative to the rest pose, not to the present placement, so a later animation
        // replaces an earlier one's value: rest 10 with keys 5 and then 3 ends at 13.
        const float rest = figure.RestPose()[channel.bone].*channel.value;
        const float keyed = channel.keys.At(time);
        placements[channel.bone].*channel.value = channel.multiplies ? rest * keyed : rest + keyed;
    }
    for (const auto& [slot, keys] : animation.colors) slots[slot].color = keys.At(time).WithAlpha(slots[slot].color.a);
    for (const auto& [slot, keys] : animation.alphas) slots[slot].color.a = Clamp01(keys.At(time));
    for (const auto& [slot, keys] : animation.attachments) {
        slots[slot].attachment = keys.StepAt(time, slots[slot].attachment);
    }
}

void FigurePose::Finish(const Figure& figure) {
    toFigure.resize(placements.size());
    for (size_t bone = 0; bone < placements.size(); ++bone) {
        const int parent = figure.GetRig().bones[bone].parent;
        const Affine toParent = placements[bone].ToParent();
        // The parent's transform is ready by now, since a bone's parent comes earlier in the list.
        toFigure[bone] = parent < 0 ? toParent : toFigure[parent] * toParent;
    }
}
