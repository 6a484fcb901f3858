/*
 * Lends blasts from a free list and takes them back through Release when their animation ends. A
 * new one is made only when none is free and fewer than three are showing, so no more than three
 * ever exist.
 */
#include "presentation/effects/BlastManager.h"

#include "platform/objects/Random.h"
#include "presentation/effects/Blast.h"

namespace {

constexpr size_t MAX_BLASTS = 3;
constexpr float MIN_SCALE = 0.3f;
constexpr float MAX_SCALE = 0.5f;

}  // namespace

void BlastManager::ShowAnimationBlast(float3 position) {
    if (activingBlasts.size() >= MAX_BLASTS) return;
    if (freeBlastTakeDamages.empty()) freeBlastTakeDamages.push_back(CreateNewBlast());

    Blast& blast = *freeBlastTakeDamages.front();
    freeBlastTakeDamages.erase(freeBlastTakeDamages.begin());
    activingBlasts.push_back(blast);
    blast.Owner().SetActive(true);
    blast.Owner().SetPosition(position);
}

void BlastManager::Release(Blast& blast) {
    freeBlastTakeDamages.push_back(blast);
    std::erase(activingBlasts, &blast);
}

Blast& BlastManager::CreateNewBlast() {
    Blast& blast = *blastTemplate.Instantiate(&Owner()).Get<Blast>();
    blast.SetBlastManager(*this);
    // Drawn once for each blast, which keeps its scale when it is reused.
    const float randomScale = Random::Range(MIN_SCALE, MAX_SCALE);
    blast.Owner().SetLocalScale({randomScale, randomScale, 1});
    return blast;
}
