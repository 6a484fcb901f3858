#include "game/startup/PrestigeEffect.h"

#include "game/startup/ChangeSceneManager.h"

void PrestigeEffect::ResetScene() {
    ChangeSceneManager::instance->ResetScene([]([[maybe_unused]] double relics) {
        // TODO(hud): BeerViewManager::instance->Collect(relics, {19, 0, 0});
    });
}
