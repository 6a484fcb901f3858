#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/animation/Keyframes.h"
#include "platform/animation/Timeline.h"
#include "platform/objects/Math.h"

struct Sprite;

// One file of assets/skeletons, as docs/assets.md describes it: the bones, slots and animations that its figures share,
// and the skins that tell them apart. Lengths are art pixels, y up.
class Rig {
public:
    struct Placement {
        Affine ToParent() const { return Affine::Of({x, y}, rotation, {scaleX, scaleY}); }

        float x = 0;
        float y = 0;
        float rotation = 0;
        float scaleX = 1;
        float scaleY = 1;
    };

    struct Bone {
        std::string name;
        int parent;  // an earlier bone, or -1
        Placement rest;
    };

    struct Slot {
        std::string name;
        int bone;
        Color color;
        bool additive;
        std::vector<std::string> attachments;  // its own, then those that animations give it; "" is none
    };

    struct Attachment {
        // Looked up on first use, so that a run that draws nothing never reads the atlas. Null when it shows nothing.
        const Sprite* Picture() const;

        std::string spriteName;
        Affine toBone;
        mutable const Sprite* sprite = nullptr;
    };

    struct Skin {
        std::vector<Placement> rest;                                        // by bone
        std::vector<std::map<std::string, Attachment, std::less<>>> slots;  // by slot, then by attachment name
    };

    struct Animation : Timeline {
        struct BoneChannel {
            int bone;
            float Placement::*value;
            bool multiplies;
            Keyframes<float> keys;
        };

        template <class T>
        struct SlotChannel {
            int slot;
            Keyframes<T> keys;
        };

        using Timeline::Timeline;

        std::vector<BoneChannel> bones;
        std::vector<SlotChannel<Color>> colors;
        std::vector<SlotChannel<float>> alphas;
        std::vector<SlotChannel<int>> attachments;  // indices into the slot's names
    };

    static constexpr std::string_view DEFAULT_SKIN = "default";

    explicit Rig(const DataValue& data);

    // -1 or null when there is none of that name.
    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    const Animation* FindAnimation(std::string_view name) const;

    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::map<std::string, Skin, std::less<>> skins;  // each laid over the default one, which always exists
    std::vector<Animation> animations;               // in the file's order

private:
    int BoneFor(const std::string& name, const DataValue& where) const;
    int SlotFor(const std::string& name, const DataValue& where) const;
    void ReadSkins(const DataValue& data);
    Skin ReadSkin(const DataValue& data, Skin skin) const;
    void ReadBoneChannels(const DataValue& data, int bone, Animation& animation) const;
    void ReadSlotChannels(const DataValue& data, int slot, Animation& animation);
};
