#pragma once

#include "platform/objects/Component.h"

// Hands work from other threads, such as the ad SDK's, to the main thread, which runs one action a frame. What is
// queued outlives a scene reload.
class MainThreadExecutor : public Component {
public:
    static MainThreadExecutor* Instance() { return instance; }

    // From any thread, once the first executor has woken.
    static void Queue(Action action);

private:
    void Awake() override;
    void Update() override;

    static inline Ref<MainThreadExecutor> instance;
};
