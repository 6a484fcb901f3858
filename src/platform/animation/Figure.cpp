/*
 * Joins a rig with one of its skins and keeps the result in the engine's state under its full
 * name. Named builds a figure on first request; the constructor loads the rig, picks the skin and
 * resolves the attachment names that the slots list, so that drawing can fetch them by index.
 * Lookups by name throw through Lacks.
 */
#include "platform/animation/Figure.h"

#include <fmt/core.h>

#include "platform/assets/Assets.h"
#include "platform/objects/FatalError.h"

namespace {

struct Figures {
    std::map<std::string, Figure, std::less<>> byName;
};

const Rig::Skin& SkinOf(const Rig& rig, std::string_view figure) {
    const size_t colon = figure.find(':');
    const auto found = rig.skins.find(colon == figure.npos ? Rig::DEFAULT_SKIN : figure.substr(colon + 1));
    if (found == rig.skins.end()) {
        throw FatalError(fmt::format("skeletons/{}.json: has no skin for {}", figure.substr(0, colon), figure));
    }
    return found->second;
}

}  // namespace

// Map nodes do not move when others are added, so the references handed out stay good. A figure
// that fails to build throws before anything is stored.
const Figure& Figure::Named(std::string_view name) {
    auto& figures = EngineState<Figures>().byName;
    const auto found = figures.find(name);
    return found != figures.end() ? found->second : figures.emplace(name, Figure(name)).first->second;
}

// The name must be initialized first, since RigName reads it to load the rig: "cannon:level_07"
// loads skeletons/cannon. Without a colon, the whole name is the rig's.
Figure::Figure(std::string_view name)
    : name(name), rig(Assets::Load<Rig>(fmt::format("skeletons/{}", RigName()))), skin(SkinOf(rig, name)) {
    listed.resize(rig.slots.size());
    for (int slot = 0; slot < int(listed.size()); ++slot) {
        for (const std::string& attachment : rig.slots[slot].attachments)
            listed[slot].push_back(Resolve(slot, attachment));
    }
}

std::string_view Figure::RigName() const {
    return std::string_view(name).substr(0, name.find(':'));
}

const Rig::Animation& Figure::AnimationNamed(std::string_view animation) const {
    const Rig::Animation* const found = rig.FindAnimation(animation);
    if (!found) Lacks("animation", animation);
    return *found;
}

int Figure::BoneIndex(std::string_view bone) const {
    const int index = rig.FindBone(bone);
    if (index < 0) Lacks("bone", bone);
    return index;
}

int Figure::SlotIndex(std::string_view slot) const {
    const int index = rig.FindSlot(slot);
    if (index < 0) Lacks("slot", slot);
    return index;
}

// A name that the skin lacks counts as a sprite's only if it contains a slash. Otherwise the
// sprite name is empty, and Picture gives null.
Rig::Attachment Figure::Resolve(int slot, std::string_view attachment) const {
    const auto found = skin.slots[slot].find(attachment);
    if (found != skin.slots[slot].end()) return found->second;
    return {std::string(attachment.find('/') != attachment.npos ? attachment : "")};
}

void Figure::Lacks(std::string_view kind, std::string_view wanted) const {
    throw std::invalid_argument(fmt::format("The figure {} has no {} \"{}\"", name, kind, wanted));
}
