#pragma once

#include <vector>

#include "presentation/frames/MonoFrame.h"

class ArtifacItem;
class TabControl;

// The screen of the relic button: a tab to prestige from and, after the first prestige, a tab to buy artifacts on. It
// opens on the tab that was last chosen.
class ArtifactAndPrestigePopup : public MonoFrame {
public:
    Ref<TabControl> tabControl;
    Ref<Object> prestigeContent;
    Ref<Object> artifactContent;
    Template rowTemplate;  // of an object with an ArtifacItem
    Ref<Object> artifactParent;

    // Makes the rows, once for the scene.
    void Init();

    void Show(const std::any& data, bool animated) override;
    void Close() { Dismiss(true); }

    // These switch the body and remember the choice; the TabControl switches the header too.
    void SetPrestigeTab() { SetTab(PRESTIGE_TAB); }
    void SetArtifactTab() { SetTab(ARTIFACT_TAB); }

    void OnPrestigePlus();

    static bool EnableArtifactTab();
    static int TabIndex();

private:
    static constexpr int PRESTIGE_TAB = 0;
    static constexpr int ARTIFACT_TAB = 1;

    void SetTab(int index);

    std::vector<Ref<ArtifacItem>> artifactItems;
};
