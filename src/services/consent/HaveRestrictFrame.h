#pragma once

#include "services/consent/PolicyFrame.h"

class ParticleEmitter;

// The warning that shows while the player refuses something. Going on from it leads back to the switches.
class HaveRestrictFrame : public PolicyFrame {
public:
    Ref<ParticleEmitter> warningParticle1;
    Ref<ParticleEmitter> warningParticle2;

    void Next() override;
    void Show() override;
    void Hide() override;
};
