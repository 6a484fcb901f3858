#pragma once

#include "platform/objects/Component.h"

class ArtifactAndPrestigePopup;

// The two tabs over the relic screen. Each has an active look and a small one, which is its button.
class TabControl : public Component {
public:
    Ref<Object> prestigeSmall;
    Ref<Object> prestigeActive;
    Ref<Object> artifactSmall;
    Ref<Object> artifactActive;
    Ref<Object> artifactLock;
    Ref<Object> artifactTextSmall;
    Ref<ArtifactAndPrestigePopup> popup;

    void SetPrestigeTab();
    void SetArtifactTab();
    void OnShow(int index) { index == 0 ? SetPrestigeTab() : SetArtifactTab(); }
    void EnableTabArtifact(bool enable);

private:
    void ShowLooks(bool artifacts);
};
