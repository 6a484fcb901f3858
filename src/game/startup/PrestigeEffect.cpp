/*
 * Hands the scene reload a callback that sends the relics flying from the screen's centre.
 */
#include "game/startup/PrestigeEffect.h"

#include "game/startup/ChangeSceneManager.h"
#include "presentation/effects/BeerViewManager.h"

void PrestigeEffect::ResetScene() {
    ChangeSceneManager::instance->ResetScene(
        [](double relics) { BeerViewManager::instance->Collect(relics, BeerViewManager::instance->CenterUIPos()); });
}
