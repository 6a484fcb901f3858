#pragma once

#include "platform/animation/Rig.h"

// A rig in one of its skins: the data of a SkeletalAnimation. Each exists once and lasts as long as the engine, so
// figures can be compared by address.
class Figure {
public:
    // "cannon:level_07", or "recall" for the default skin. An unknown rig or skin is a FatalError.
    static const Figure& Named(std::string_view name);

    const std::string& Name() const { return name; }
    std::string_view RigName() const;
    const Rig& GetRig() const { return rig; }
    const std::vector<Rig::Placement>& RestPose() const { return skin.rest; }

    // These throw when there is none of that name.
    const Rig::Animation& AnimationNamed(std::string_view animation) const;
    int BoneIndex(std::string_view bone) const;
    int SlotIndex(std::string_view slot) const;

    // What an attachment name means in a slot: an entry of the skin, else a sprite's name, else nothing.
    Rig::Attachment Resolve(int slot, std::string_view attachment) const;

    // The same for the names that the rig's slot lists, resolved beforehand.
    const Rig::Attachment& Listed(int slot, int index) const { return listed[slot][index]; }

private:
    explicit Figure(std::string_view name);

    [[noreturn]] void Lacks(std::string_view kind, std::string_view wanted) const;

    std::string name;
    const Rig& rig;
    const Rig::Skin& skin;
    std::vector<std::vector<Rig::Attachment>> listed;
};
