/*
 * Plays two particle effects while the frame is shown, and sets FrameShownFromGame before moving
 * on, which changes where Back leads from the switches.
 */
#include "services/consent/HaveRestrictFrame.h"

#include "platform/render/ParticleEmitter.h"
#include "services/consent/PolicyManager.h"

void HaveRestrictFrame::Next() {
    policyManager->FrameShownFromGame = true;
    PolicyFrame::Next();
}

void HaveRestrictFrame::Show() {
    PolicyFrame::Show();
    warningParticle1->Play();
    warningParticle2->Play();
}

void HaveRestrictFrame::Hide() {
    PolicyFrame::Hide();
    warningParticle1->Stop();
    warningParticle2->Stop();
}
