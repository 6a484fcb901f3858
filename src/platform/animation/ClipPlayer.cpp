/*
 * Spends a frame's time on the clip in steps, setting the bound channels and calling a bound
 * handler at one event after another. The end of a pass sets the channels but calls nothing.
 */
#include "platform/animation/ClipPlayer.h"

#include "platform/assets/Assets.h"

ClipPlayer::ClipPlayer(std::string_view setName) : set(Assets::Load<ClipSet>("clips/" + std::string(setName))) {}

void ClipPlayer::Play(std::string_view name, bool loop) {
    clip = &set.Named(name);
    playhead = {*clip, loop};
    SetChannels();
}

void ClipPlayer::Stop() {
    clip = nullptr;
    playhead = {};
}

void ClipPlayer::Animate() {
    playhead.Give(Time::Delta());
    // Checked again after a handler, which may have called Stop and so nulled the clip that
    // SetChannels reads.
    while (IsRunning() && playhead.Moving()) {
        const std::optional<Playhead::Cue> cue = playhead.NextCue();
        SetChannels();
        if (!cue) return;
        const auto handler = cue->isEnd ? handlers.end() : handlers.find(cue->name);
        if (handler != handlers.end()) handler->second();
    }
}

void ClipPlayer::SetChannels() const {
    for (const ClipSet::Clip::Channel& channel : clip->channels) {
        const auto setter = setters.find(channel.name);
        if (setter != setters.end()) setter->second(channel.keys.At(playhead.Seconds()));
    }
}
