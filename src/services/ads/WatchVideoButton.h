#pragma once

#include "platform/objects/Component.h"

// Shows on a video button whether a video is ready, and keeps that up to date while it is enabled.
class WatchVideoButton : public Component {
public:
    Ref<Object> videoAvailable;
    Ref<Object> videoNoAvailable;

    void OnAdsChanged();

private:
    void OnEnable() override;
    void OnDisable() override;
};
