/*
 * Describes the lucky merge effect as three bursts on one object, drawn from back to front: rays,
 * the cannon and sparks. A LuckyMergeItem receives all three emitters, and the template lets
 * copies be made on demand.
 */
#include "scene/battle/LuckyMergeTemplate.h"

#include "platform/render/ParticleEmitter.h"
#include "presentation/effects/LuckyMergeItem.h"
#include "scene/kit/Palette.h"

namespace {

// Later emitters are drawn over earlier ones, and later items over earlier items.
ParticleEmitter& AddEmitter(Object& parent, std::string name, int particles, float lifetime) {
    ParticleEmitter& emitter = parent.AddChild(std::move(name)).Add<ParticleEmitter>();
    emitter.burst = particles;
    emitter.lifetime = lifetime;
    // Particles stay in place unless the caller sets a speed, as only the sparks do.
    emitter.speed = {0};
    emitter.SetSortingLayer("Effects");
    return emitter;
}

void BuildLuckyMergeItem(Object& object) {
    ParticleEmitter& blast = AddEmitter(object, "Blast", 1, 0.45f);
    blast.sprite = &Sprite::Named("effects/rays");
    blast.scale = {1.1f};
    blast.endScale = 2;
    blast.spin = {120};
    blast.startColor = Palette::WHITE;
    blast.endColor = Palette::RELIC.WithAlpha(0);

    // Gets no sprite here, unlike the other two. It lives 1.1 against their 0.45, so it is the
    // last to go.
    ParticleEmitter& cannon = AddEmitter(object, "Cannon", 1, 1.1f);
    cannon.endScale = 2.5f;
    cannon.endColor = Palette::WHITE.WithAlpha(0.3f);

    ParticleEmitter& sparks = AddEmitter(object, "Sparks", 10, 0.45f);
    sparks.sprite = &Sprite::Named("effects/star");
    sparks.distance = {30, 50};
    sparks.speed = {250, 450};
    sparks.spin = {-360, 360};
    sparks.scale = {0.8f, 1.3f};
    sparks.drag = 3;
    // The sparks shrink to nothing instead of fading, so their start and end colours are the same.
    sparks.endScale = 0;
    sparks.startColor = sparks.endColor = Palette::RELIC;

    LuckyMergeItem& item = object.Add<LuckyMergeItem>();
    item.luckyMerge = cannon;
    item.piece = sparks;
    item.blast = blast;
}

}  // namespace

Template LuckyMergeTemplate() {
    return {"Lucky merge", &BuildLuckyMergeItem};
}
