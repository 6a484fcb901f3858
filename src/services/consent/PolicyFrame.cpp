/*
 * Moves between linked frames, hiding the current one before showing its neighbour, and names the
 * consent events after the frame.
 */
#include "services/consent/PolicyFrame.h"

#include "platform/serialization/Format.h"
#include "services/analytics/Analytics.h"
#include "services/consent/PolicyManager.h"

void PolicyFrame::Next() {
    Hide();
    nextFrame->Show();
    // These are the numbers of warnings, from which going on means changing one's answers.
    if (frameIndex == 4 || frameIndex == 6) Report("FIX");
}

void PolicyFrame::Back() {
    Hide();
    backFrame->Show();
}

void PolicyFrame::CompletePolicy() {
    Report("ACCEPT");
    // The acceptance is reported even without a manager.
    if (policyManager) policyManager->SetCompletePolicy();
}

void PolicyFrame::SetPolicyManager(PolicyManager& manager) {
    policyManager = manager;
}

void PolicyFrame::Report(std::string_view what) const {
    // Frame 4 with FIX gives the prefix followed by 4_FIX.
    Analytics::LogEvent(Format("{0}{1}_{2}", Analytics::CONSENT_DIALOG_PREFIX, frameIndex, what));
}
