#pragma once

#include "platform/objects/Component.h"

// Starts the ads and the analytics, once for the process, and tells the analytics when the game pauses and resumes. Its
// object is kept across loads; the one that a reloaded scene brings destroys itself.
class KeepAlive : public Component {
public:
    static inline Ref<KeepAlive> instance;

private:
    void Awake() override;
    void Start() override { OnResume(); }
    void OnPause() override;
    void OnResume() override;

    bool playing = false;
};
