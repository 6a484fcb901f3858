/*
 * Steps a small particle simulation once per Animate and turns the living particles into sprites
 * in Draw. Play seeds the generator and resets the clock; Animate then moves and expires the old
 * particles before Emit adds new ones at age 0.
 */
#include "platform/render/ParticleEmitter.h"

#include "platform/objects/EngineState.h"

namespace {

// So that emitters made from one template do not all throw the same pattern.
struct Seeds {
    RandomStream stream;
};

}  // namespace

void ParticleEmitter::Play() {
    random = RandomStream(EngineState<Seeds>().stream.Bits());
    emitting = true;
    // Below zero, Animate moves old particles but emits none until the delay has run out.
    elapsed = -startDelay;
    emitted = 0;
}

void ParticleEmitter::Draw(DrawList& list) {
    if (!sprite) return;
    const Affine toWorld = ArtToWorld();
    for (const Particle& particle : particles) {
        const float t = particle.age / lifetime;
        const float size = particle.scale * Lerp(1.0f, endScale, t);
        list.AddSprite(*sprite, toWorld * Affine::Of(particle.position, particle.spin * particle.age, float2(size)),
                       PaintWith(Lerp(startColor, endColor, t)));
    }
}

void ParticleEmitter::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
    Stop();
    Clear();
}

void ParticleEmitter::Animate() {
    if (!IsPlaying()) return;
    const float seconds = Time::Delta();
    // Exponential, so that two steps of 0.1 s slow a particle as much as one of 0.2 s.
    const float slowing = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * slowing - float2(0, gravity * seconds);
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(particles, [this](const Particle& particle) { return particle.age >= lifetime; });

    elapsed += seconds;
    if (!emitting || elapsed < 0) return;
    // Counting from the start loses no fractions: with burst 12 and rate 10, 14 are due at 0.25 s.
    for (const int64_t due = burst + int64_t(elapsed * rate); emitted < due; ++emitted) Emit();
    emitting = rate > 0;
}

void ParticleEmitter::Emit() {
    const float angle = Radians(Pick(direction));
    const float2 heading{std::cos(angle), std::sin(angle)};
    particles.push_back({heading * Pick(distance), heading * Pick(speed), Pick(spin), Pick(scale), 0});
}
