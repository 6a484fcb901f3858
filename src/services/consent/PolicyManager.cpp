/*
 * Chooses the opening frame from the stored answers and from whether the screens were opened
 * before. Before a frame is shown, the manager links itself to the frames and switches them all
 * off, so that one stands alone.
 */
#include "services/consent/PolicyManager.h"

#include "foundation/storage/Settings.h"
#include "platform/objects/EngineState.h"
#include "services/consent/PolicyController.h"
#include "services/consent/PolicyFrame.h"

using Kestrom::Settings;

namespace {

struct State {
    bool shown = false;
};

}  // namespace

void PolicyManager::OnStart() {
    // The exchange marks the opening and returns the earlier mark. A player with a restriction
    // therefore gets the first frame at the first opening and the warning at later ones.
    const bool shownBefore = std::exchange(EngineState<State>().shown, true);
    if (shownBefore && Settings::AnyPolicyRestricted()) {
        SetToRestrictedState();
    } else if (!Settings::PolicyChecked() || Settings::AnyPolicyRestricted()) {
        SetupToStart();
    } else {
        controller->Hide();
    }
}

void PolicyManager::ShowOptOut() {
    FrameShownFromGame = true;
    // With restrictedIndex 4 this shows frame 3.
    Only(restrictedIndex - 1).Show();
}

void PolicyManager::SetToRestrictedState() {
    Only(restrictedIndex).Show();
}

void PolicyManager::SetupToStart() {
    Only(0).Owner().SetActive(true);
}

void PolicyManager::SetupManagerToFrames() {
    for (PolicyFrame* const frame : frames) frame->SetPolicyManager(*this);
}

void PolicyManager::HideAllFrame() {
    for (PolicyFrame* const frame : frames) frame->Owner().SetActive(false);
}

void PolicyManager::SetCompletePolicy() const {
    controller->SetCompletePolicy();
}

void PolicyManager::SetPolicyController(PolicyController& value) {
    controller = value;
}

// Clears the screen for one frame.
PolicyFrame& PolicyManager::Only(int index) {
    SetupManagerToFrames();
    HideAllFrame();
    // An index outside the list makes at throw, by which time the frames are already hidden.
    return *frames.at(index);
}
