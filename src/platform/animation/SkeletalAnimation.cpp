/*
 * Plays a figure's animations on numbered tracks and draws the resulting pose. Animate moves the
 * playheads and raises the callbacks; whatever changes a track or the skin marks the pose as
 * stale, and Pose rebuilds it when it is next read. Attachments chosen by hand are kept apart from
 * the pose and looked up when a slot is drawn or queried.
 */
#include "platform/animation/SkeletalAnimation.h"

#include <fmt/core.h>

SkeletalAnimation::SkeletalAnimation(std::string_view figureName, std::string_view animation, bool loop) {
    SetFigure(figureName);
    Play(animation, loop);
}

// Chosen attachments are kept by slot index and tracks point into the rig's animations, so neither
// may outlast a change of rig.
void SkeletalAnimation::SetFigure(const Figure& value) {
    figure = &value;
    chosen.clear();
    ClearTracks();
}

// The rig stays the same, so tracks and slot indices remain valid. The chosen names are resolved
// again, as they can mean other sprites in the new skin.
void SkeletalAnimation::SetSkin(std::string_view skin) {
    figure = &Figure::Named(fmt::format("{}:{}", Shown().RigName(), skin));
    for (auto& [slot, attachment] : chosen) attachment.resolved = figure->Resolve(slot, attachment.name);
    poseStale = true;
}

void SkeletalAnimation::Play(std::string_view animation, bool loop, int track) {
    if (animation.empty()) return ClearTrack(track);
    const Rig::Animation& found = Shown().AnimationNamed(animation);
    if (track >= int(tracks.size())) tracks.resize(track + 1);
    // A negative track gets past the resize and throws here.
    tracks.at(track) = {&found, Playhead(found, loop)};
    poseStale = true;
    // Comes last, so that a handler finds the track already set and may replace it.
    Started(found.name);
}

void SkeletalAnimation::ClearTrack(int track) {
    // The cast turns a negative track into a huge number, so one comparison covers both ends of
    // the range.
    if (size_t(track) < tracks.size()) tracks[track] = {};
    poseStale = true;
}

void SkeletalAnimation::ClearTracks() {
    // Emptied but not removed, so an index held by Advance stays valid when a handler clears the
    // tracks.
    std::ranges::fill(tracks, Track());
    poseStale = true;
}

std::string_view SkeletalAnimation::AnimationName(int track) const {
    if (size_t(track) >= tracks.size() || !tracks[track].animation) return {};
    return tracks[track].animation->name;
}

bool SkeletalAnimation::IsPlaying(int track) const {
    return size_t(track) < tracks.size() && tracks[track].playhead.Moving();
}

float SkeletalAnimation::TrackTime(int track) const {
    return size_t(track) < tracks.size() ? tracks[track].playhead.Seconds() : 0;
}

void SkeletalAnimation::SetTrackTime(float seconds, int track) {
    if (size_t(track) < tracks.size()) tracks[track].playhead.Seek(seconds);
    poseStale = true;
}

std::vector<std::string> SkeletalAnimation::AnimationNames() const {
    std::vector<std::string> names;
    for (const Rig::Animation& animation : Shown().GetRig().animations) names.push_back(animation.name);
    return names;
}

const Affine& SkeletalAnimation::BoneToFigure(std::string_view bone) const {
    return Pose().BoneToFigure(Shown().BoneIndex(bone));
}

float3 SkeletalAnimation::BoneLocalPosition(std::string_view bone) const {
    return {BoneToFigure(bone).origin * UnitsPerPixel(), 0};
}

void SkeletalAnimation::SetAttachment(std::string_view slot, std::string_view attachment) {
    const int index = Shown().SlotIndex(slot);
    // Shows wherever no animation keys the slot's attachment. The pose does not hold it, so it
    // need not go stale.
    chosen[index] = {std::string(attachment), figure->Resolve(index, attachment)};
}

std::string_view SkeletalAnimation::SpriteIn(std::string_view slot) const {
    return AttachmentIn(Shown().SlotIndex(slot)).spriteName;
}

void SkeletalAnimation::Draw(DrawList& list) {
    if (!figure || !visible) return;
    const FigurePose& now = Pose();
    const Affine toWorld = ArtToWorld();
    const std::vector<Rig::Slot>& slots = figure->GetRig().slots;
    // Slots are added to the draw list in the rig's order.
    for (int slot = 0; slot < int(slots.size()); ++slot) {
        const Color& tint = now.SlotAt(slot).color;
        if (tint.a <= 0) continue;
        const Rig::Attachment& attachment = AttachmentIn(slot);
        const Sprite* const sprite = attachment.Picture();
        if (!sprite) continue;
        Paint paint = PaintWith(tint * color);
        paint.additive |= slots[slot].additive;
        // Read from right to left: from the sprite to its bone, to the figure, to the world.
        list.AddSprite(*sprite, toWorld * now.BoneToFigure(slots[slot].bone) * attachment.toBone, paint);
    }
}

void SkeletalAnimation::Animate() {
    for (size_t track = 0; track < tracks.size(); ++track) {
        if (tracks[track].playhead.Moving()) Advance(track);
    }
}

// By index, since a handler may add a track.
void SkeletalAnimation::Advance(size_t track) {
    tracks[track].playhead.Give(Time::Delta() * timeScale);
    while (IsRunning()) {
        // The track is looked up anew each time, since a handler may have grown the vector. If it
        // replaced or cleared the track, the new playhead has no time to spend and the loop ends.
        const std::optional<Playhead::Cue> cue = tracks[track].playhead.NextCue();
        // Set before the callback, so a handler that asks for a bone gets the pose at its own cue.
        poseStale = true;
        if (!cue) return;
        (cue->isEnd ? Completed : EventRaised)(cue->name);
    }
}

const Figure& SkeletalAnimation::Shown() const {
    if (!figure) throw std::logic_error("The skeletal animation has no figure yet");
    return *figure;
}

const FigurePose& SkeletalAnimation::Pose() const {
    if (poseStale) {
        pose.Rest(Shown());
        // Later tracks are applied over earlier ones and win where both key the same value. A
        // finished track keeps its animation and so holds its last pose.
        for (const Track& track : tracks) {
            if (track.animation) pose.Apply(*figure, *track.animation, track.playhead.Seconds());
        }
        pose.Finish(*figure);
        poseStale = false;
    }
    return pose;
}

// A keyed attachment comes first, then the chosen one, then the slot's own at index 0.
const Rig::Attachment& SkeletalAnimation::AttachmentIn(int slot) const {
    const int keyed = Pose().SlotAt(slot).attachment;
    if (keyed != FigurePose::OWN_ATTACHMENT) return figure->Listed(slot, keyed);
    const auto found = chosen.find(slot);
    return found == chosen.end() ? figure->Listed(slot, 0) : found->second.resolved;
}
