/*
 * Swaps both tabs between their active and small looks, then has the relic screen switch to the
 * same tab.
 */
#include "economy/prestige/TabControl.h"

#include "economy/prestige/ArtifactAndPrestigePopup.h"
#include "platform/ui/Control.h"

void TabControl::SetPrestigeTab() {
    ShowLooks(false);
    popup->SetPrestigeTab();
}

void TabControl::SetArtifactTab() {
    ShowLooks(true);
    popup->SetArtifactTab();
}

void TabControl::EnableTabArtifact(bool enable) {
    // Locking stops presses on the small look, which is the button, and puts the lock in place of
    // its label.
    artifactSmall->Get<Control>()->interactable = enable;
    artifactLock->SetActive(!enable);
    artifactTextSmall->SetActive(enable);
}

void TabControl::ShowLooks(bool artifacts) {
    prestigeSmall->SetActive(artifacts);
    prestigeActive->SetActive(!artifacts);
    artifactSmall->SetActive(!artifacts);
    artifactActive->SetActive(artifacts);
}
