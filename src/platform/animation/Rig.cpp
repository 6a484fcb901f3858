/*
 * Reads a skeleton file in the order its parts depend on: bones, slots, skins, then animations.
 * Names of bones and slots become indices on the way, and a name that is not found fails at the
 * place in the data that uses it. Skins start as copies of a base and overwrite parts of it, while
 * animations become lists of keyed channels and may add attachment names to the slots.
 */
#include "platform/animation/Rig.h"

#include "platform/render/Sprite.h"

namespace {

using Placement = Rig::Placement;

struct PlacementField {
    std::string_view name;
    float Placement::*value;
    bool isScale;
};

// "scale" stands twice so that it sets both axes, and ahead of "scaleX" and "scaleY" so that these
// can override it: scale 2 with scaleY 3 gives 2 and 3.
constexpr PlacementField PLACEMENT_FIELDS[]{
    {"x", &Placement::x, false},
    {"y", &Placement::y, false},
    {"rotation", &Placement::rotation, false},
    {"scale", &Placement::scaleX, true},
    {"scale", &Placement::scaleY, true},
    {"scaleX", &Placement::scaleX, true},
    {"scaleY", &Placement::scaleY, true},
};

// Fields that the data leaves out keep the value passed in, which lets a skin change part of a
// bone's rest.
Placement ReadPlacement(const DataValue& data, Placement placement = {}) {
    for (const PlacementField& field : PLACEMENT_FIELDS) {
        placement.*field.value = data[field.name].Float(placement.*field.value);
    }
    return placement;
}

// A plain text is just the sprite's name; the longer form also places the sprite relative to its
// bone.
Rig::Attachment ReadAttachment(const DataValue& data) {
    if (data.IsText()) return {data.Text()};
    return {data["sprite"].Text(), ReadPlacement(data).ToParent()};
}

template <class Named>
int IndexOf(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? -1 : int(found - list.begin());
}

// Gives the index of the name and appends it if it is new. Names are not moved or removed, so
// indices given earlier stay valid.
int Intern(std::vector<std::string>& names, const std::string& name) {
    const size_t index = std::ranges::find(names, name) - names.begin();
    if (index == names.size()) names.push_back(name);
    return int(index);
}

}  // namespace

// An attachment without a sprite name stays null and is not looked up.
const Sprite* Rig::Attachment::Picture() const {
    if (!sprite && !spriteName.empty()) sprite = &Sprite::Named(spriteName);
    return sprite;
}

Rig::Rig(const DataValue& data) {
    for (const DataValue& bone : data["bones"].Items()) {
        const DataValue parent = bone["parent"];
        // The bone is not in the list yet while its parent is sought, so a parent has to be an
        // earlier bone. FigurePose::Finish relies on that order.
        bones.push_back(
            {bone["name"].Text(), parent.Exists() ? BoneFor(parent.Text(), parent) : -1, ReadPlacement(bone)});
    }
    for (const DataValue& slot : data["slots"].Items()) {
        const Color color = slot["color"].AsColor({});
        // The slot's own attachment takes index 0 even when it is "", and SkeletalAnimation falls
        // back on that index. A separate alpha replaces the color's.
        slots.push_back({slot["name"].Text(),
                         BoneFor(slot["bone"].Text(), slot["bone"]),
                         color.WithAlpha(slot["alpha"].Float(color.a)),
                         slot["additive"].Bool(false),
                         {slot["attachment"].Text("")}});
    }
    ReadSkins(data["skins"]);
    for (const auto& [name, keys] : data["animations"].Members()) {
        Animation& animation = animations.emplace_back(name, keys);
        for (const auto& [bone, channels] : keys["bones"].Members()) {
            ReadBoneChannels(channels, BoneFor(bone, channels), animation);
        }
        for (const auto& [slot, channels] : keys["slots"].Members()) {
            ReadSlotChannels(channels, SlotFor(slot, channels), animation);
        }
    }
}

int Rig::FindBone(std::string_view name) const {
    return IndexOf(bones, name);
}

int Rig::FindSlot(std::string_view name) const {
    return IndexOf(slots, name);
}

const Rig::Animation* Rig::FindAnimation(std::string_view name) const {
    const int index = IndexOf(animations, name);
    return index < 0 ? nullptr : &animations[index];
}

int Rig::BoneFor(const std::string& name, const DataValue& where) const {
    const int bone = FindBone(name);
    where.Require(bone >= 0, "names no bone listed before it");
    return bone;
}

int Rig::SlotFor(const std::string& name, const DataValue& where) const {
    const int slot = FindSlot(name);
    where.Require(slot >= 0, "names no slot");
    return slot;
}

// The default skin is laid over the bones' own rests and is built even if the file has none. It
// has to come first, as the others start from a copy of it.
void Rig::ReadSkins(const DataValue& data) {
    Skin bare;
    for (const Bone& bone : bones) bare.rest.push_back(bone.rest);
    bare.slots.resize(slots.size());

    const Skin& base = skins.emplace(DEFAULT_SKIN, ReadSkin(data[DEFAULT_SKIN], bare)).first->second;
    for (const auto& [name, skin] : data.Members()) {
        if (name != DEFAULT_SKIN) skins.emplace(name, ReadSkin(skin, base));
    }
}

// Takes the base by value, so the changes go into a copy and the base stays as it was.
Rig::Skin Rig::ReadSkin(const DataValue& data, Skin skin) const {
    for (const auto& [name, changes] : data["bones"].Members()) {
        Placement& rest = skin.rest[BoneFor(name, changes)];
        rest = ReadPlacement(changes, rest);
    }
    for (const auto& [slot, content] : data["slots"].Members()) {
        auto& attachments = skin.slots[SlotFor(slot, content)];
        // The short form sets the attachment that bears the slot's own name: for a slot "body", a
        // text fills the entry "body".
        if (content.IsText()) {
            attachments[slot] = ReadAttachment(content);
        } else {
            for (const auto& [name, attachment] : content.Members()) attachments[name] = ReadAttachment(attachment);
        }
    }
    return skin;
}

void Rig::ReadBoneChannels(const DataValue& data, int bone, Animation& animation) const {
    for (const auto& [channel, keys] : data.Members()) {
        // "scale" adds two channels and the other names one. If the count has not grown, no field
        // matched and the name is wrong.
        const size_t before = animation.bones.size();
        for (const PlacementField& field : PLACEMENT_FIELDS) {
            if (field.name == channel)
                animation.bones.push_back({bone, field.value, field.isScale, ReadNumberKeys(keys)});
        }
        keys.Require(animation.bones.size() > before, "is not a channel of a bone");
    }
}

// Not const, unlike its sibling for bones, because attachment keys can extend the slot's list of
// names.
void Rig::ReadSlotChannels(const DataValue& data, int slot, Animation& animation) {
    for (const auto& [channel, keys] : data.Members()) {
        if (channel == "alpha") {
            animation.alphas.push_back({slot, ReadNumberKeys(keys)});
        } else if (channel == "color") {
            animation.colors.push_back({slot, {keys, [](const DataValue& color) { return color.AsColor(); }}});
        } else if (channel == "attachment") {
            // Keys store indices in place of names: a slot that lists "a" and is keyed "b", "a",
            // "" gets 1, 0, 2 and ends up listing all three.
            const auto index = [&](const DataValue& name) { return Intern(slots[slot].attachments, name.Text("")); };
            animation.attachments.push_back({slot, {keys, index}});
        } else {
            keys.Fail("is not a channel of a slot");
        }
    }
}
