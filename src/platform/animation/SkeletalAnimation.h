#pragma once

#include "platform/animation/FigurePose.h"
#include "platform/animation/Playhead.h"
#include "platform/render/Renderer.h"

// Shows a Figure and plays its animations, in the world or on a canvas. Everything may be set before the component
// wakes; game time passes for it only while it runs. A frame only moves its clocks: the pose is worked out when it is
// drawn or asked for. Naming an animation, bone or slot that the figure lacks throws.
//
//     auto& pig = object.Add<SkeletalAnimation>("pig:pink");
//     pig.Completed += {this, &GoldBox::OnAnimationEnd};
//     pig.Play("entrance");
class SkeletalAnimation : public Renderer {
public:
    SkeletalAnimation() = default;
    explicit SkeletalAnimation(std::string_view figureName, std::string_view animation = {}, bool loop = false);

    // Starts afresh: at rest, with nothing playing and no attachment set by code. Handlers stay.
    void SetFigure(const Figure& value);
    void SetFigure(std::string_view figureName) { SetFigure(Figure::Named(figureName)); }
    const Figure* GetFigure() const { return figure; }

    // Another skin of the same rig, in mid-animation.
    void SetSkin(std::string_view skin);

    // From the start, in place of what the track played; an empty name clears the track. Played once, an animation
    // then holds its last pose. Where tracks key the same channel, the higher one wins.
    void Play(std::string_view animation, bool loop = false, int track = 0);

    // Back to the rest pose. What was playing never completes.
    void ClearTrack(int track = 0);
    void ClearTracks();

    std::string_view AnimationName(int track = 0) const;  // empty on a clear track
    bool IsPlaying(int track = 0) const;                  // neither clear nor finished
    float TrackTime(int track = 0) const;                 // seconds into the animation's present pass
    void SetTrackTime(float seconds, int track = 0);      // raises nothing that it jumps over

    // In seconds, at time scale 1.
    float Duration(std::string_view animation) const { return Shown().AnimationNamed(animation).duration; }
    std::vector<std::string> AnimationNames() const;

    bool HasBone(std::string_view bone) const { return Shown().GetRig().FindBone(bone) >= 0; }
    const Affine& BoneToFigure(std::string_view bone) const;  // in art pixels
    float3 BoneLocalPosition(std::string_view bone) const;    // as a child of this object would have it
    float3 BonePosition(std::string_view bone) const { return Owner().TransformPoint(BoneLocalPosition(bone)); }

    // Replaces the slot's own attachment with one of the skin's, with a sprite by its name, or with nothing ("").
    void SetAttachment(std::string_view slot, std::string_view attachment);
    std::string_view SpriteIn(std::string_view slot) const;

    void Draw(DrawList& list) override;

    float timeScale = 1;
    Color color;
    bool visible = true;  // hidden, it goes on playing; disabled, it does not

    // A handler may do anything. When it replaces or clears the animation, nothing more of that one is raised.
    Event<std::string_view> Started;      // the animation's name, from inside Play
    Event<std::string_view> Completed;    // the animation's name, at the end of each pass
    Event<std::string_view> EventRaised;  // the event's name

private:
    struct Track {
        const Rig::Animation* animation = nullptr;
        Playhead playhead;
    };

    struct ChosenAttachment {
        std::string name;
        Rig::Attachment resolved;
    };

    void Animate() override;
    void Advance(size_t track);
    const Figure& Shown() const;
    const FigurePose& Pose() const;
    const Rig::Attachment& AttachmentIn(int slot) const;

    const Figure* figure = nullptr;
    std::vector<Track> tracks{1};
    std::map<int, ChosenAttachment> chosen;  // by slot

    mutable FigurePose pose;
    mutable bool poseStale = true;
};
