#pragma once

#include <vector>

#include "platform/objects/Random.h"
#include "platform/render/Renderer.h"

// Throws copies of a sprite from its object: a burst when it plays, and a stream for as long as it is given a rate.
// Particles move with the object, in art pixels and game seconds. They draw on a generator of their own, so effects
// never change the luck of the game.
class ParticleEmitter : public Renderer {
public:
    // Each particle takes a value between the two.
    struct Range {
        float min = 0;
        float max = min;
    };

    const Sprite* sprite = nullptr;
    bool playOnEnable = false;
    float startDelay = 0;
    int burst = 12;
    float rate = 0;  // a second, until Stop

    float lifetime = 0.6f;
    Range distance;           // from the origin, at birth
    Range direction{0, 360};  // degrees, anticlockwise from the right
    Range speed{150, 300};
    Range spin;  // degrees a second
    Range scale{1};
    float gravity = 0;  // downwards
    float drag = 0;     // the speed falls by a factor of e in 1 / drag seconds

    // Over a particle's life.
    float endScale = 1;  // times its scale at birth
    Color startColor;
    Color endColor = Color().WithAlpha(0);

    // Starts over; the particles in the air stay.
    void Play();
    void Stop() { emitting = false; }
    void Clear() { particles.clear(); }

    bool IsPlaying() const { return emitting || !particles.empty(); }
    int ParticleCount() const { return int(particles.size()); }

    void Draw(DrawList& list) override;

private:
    struct Particle {
        float2 position;
        float2 velocity;
        float spin;
        float scale;
        float age;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Animate() override;
    void Emit();
    float Pick(Range range) { return random.Range(range.min, range.max); }

    std::vector<Particle> particles;
    RandomStream random;
    bool emitting = false;
    double elapsed = 0;  // since the delay ran out
    int64_t emitted = 0;
};
