/*
 * Makes a row for each artifact and switches the popup between its prestige and artifact bodies.
 * SetTab stores the choice in Preferences as it switches, and the next Show reads it back.
 */
#include "economy/prestige/ArtifactAndPrestigePopup.h"

#include "economy/artifacts/ArtifacItem.h"
#include "economy/artifacts/ArtifactManager.h"
#include "economy/prestige/TabControl.h"
#include "platform/device/Preferences.h"

namespace {

constexpr std::string_view TAB_INDEX_KEY = "TabIndex";

}  // namespace

void ArtifactAndPrestigePopup::Init() {
    for (AbstractArtifact* const artifact : ArtifactManager::Instance()->Artifacts()) {
        ArtifacItem& row = *rowTemplate.Instantiate(artifactParent).Get<ArtifacItem>();
        row.Setup(*artifact);
        artifactItems.emplace_back(row);
    }
}

void ArtifactAndPrestigePopup::Show(const std::any& data, bool animated) {
    MonoFrame::Show(data, animated);
    tabControl->EnableTabArtifact(EnableArtifactTab());
    // Before the first prestige the stored index is ignored, so the popup can't open on the
    // disabled artifact tab.
    tabControl->OnShow(EnableArtifactTab() ? TabIndex() : PRESTIGE_TAB);
}

void ArtifactAndPrestigePopup::OnPrestigePlus() {
    prestigeContent->SetActive(false);
    Close();
}

bool ArtifactAndPrestigePopup::EnableArtifactTab() {
    return PreslessData::Instance().PrestigeCount() > 0;
}

int ArtifactAndPrestigePopup::TabIndex() {
    // With no stored choice, the popup opens on the prestige tab.
    return Preferences::GetInt(TAB_INDEX_KEY, PRESTIGE_TAB);
}

void ArtifactAndPrestigePopup::SetTab(int index) {
    prestigeContent->SetActive(index == PRESTIGE_TAB);
    artifactContent->SetActive(index == ARTIFACT_TAB);
    Preferences::SetInt(TAB_INDEX_KEY, index);
}
