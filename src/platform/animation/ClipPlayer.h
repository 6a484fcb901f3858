#pragma once

#include <map>

#include "platform/animation/ClipSet.h"
#include "platform/animation/Playhead.h"
#include "platform/objects/Component.h"

// Plays one clip of a ClipSet at a time, in game time. The scene binds the channels and events by name, and whatever is
// left unbound is ignored.
//
//     auto& player = object.Add<ClipPlayer>("popup");  // assets/clips/popup.json
//     player.BindChannel("scale", {&fade, [&fade](float scale) { fade.localScale = float3(scale); }});
//     player.BindEvent("OnEndAnim", {&fade, &HUDAnimation::OnEndAnim});
class ClipPlayer : public Component {
public:
    explicit ClipPlayer(std::string_view setName);

    void BindChannel(std::string name, Delegate<void(float)> setter) { setters[std::move(name)] = std::move(setter); }
    void BindEvent(std::string name, Action handler) { handlers[std::move(name)] = std::move(handler); }

    // From the start, whose values are set at once. An event's handler finds the channels as they are at that event.
    void Play(std::string_view name, bool loop = false);

    // The channels keep their values.
    void Stop();

    std::string_view ClipName() const { return clip ? std::string_view(clip->name) : ""; }
    bool IsPlaying() const { return playhead.Moving(); }
    float Duration(std::string_view name) const { return set.Named(name).duration; }

private:
    void Animate() override;
    void SetChannels() const;

    const ClipSet& set;
    const ClipSet::Clip* clip = nullptr;
    Playhead playhead;
    std::map<std::string, Delegate<void(float)>, std::less<>> setters;
    std::map<std::string, Action, std::less<>> handlers;
};
