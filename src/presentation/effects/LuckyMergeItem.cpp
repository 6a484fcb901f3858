/*
 * Plays one level's cannon and sparks with a delay that grows with the item's index, and runs the
 * callback part way through the cannon's life.
 */
#include "presentation/effects/LuckyMergeItem.h"

#include "foundation/util/Executor.h"
#include "game/board/CardResource.h"
#include "platform/render/ParticleEmitter.h"

namespace {

// The part of the cannon particle's life after which the merge goes on.
constexpr float SHOWN_PART = 0.426f;

}  // namespace

void LuckyMergeItem::Setup(int level, int index, Action endParticle) {
    // Levels count from 1 and cards from 0.
    luckyMerge->sprite = CardResource::Instance().cardsData.at(level - 1).straightCannonSprite;
    // Set before TimeEffect is called, which reads this delay. At the default spacing, index 3
    // starts after 0.6 seconds.
    for (ParticleEmitter* emitter : {luckyMerge, piece, blast}) emitter->startDelay = baseDelay * float(index);
    PlayParticle();
    StartRoutine(Executor::DoDelay(TimeEffect(), std::move(endParticle)));
}

void LuckyMergeItem::PlayParticle() {
    for (ParticleEmitter* emitter : {luckyMerge, piece, blast}) emitter->Play();
}

float LuckyMergeItem::TimeEffect() const {
    // A start delay of 0.4 and a lifetime of 1 give 0.4 + 0.426 = 0.826 seconds.
    return luckyMerge->startDelay + SHOWN_PART * luckyMerge->lifetime;
}
