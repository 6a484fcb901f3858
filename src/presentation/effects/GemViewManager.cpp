/*
 * Puts the credit and the save in front of the inherited burst, and feeds the counter from the gem
 * balance.
 */
#include "presentation/effects/GemViewManager.h"

#include "foundation/storage/PreslessData.h"
#include "game/startup/GameSave.h"

void GemViewManager::Collect(double n, float3 position, CallBack callBack) {
    // Credited before the flight, because the counter subtracts the gems in flight from the
    // balance.
    PreslessData::Instance().CollectGems(int64_t(n));
    GameSave::TryRun();
    CollectFake(n, position, std::move(callBack));
}

void GemViewManager::CollectFake(double n, float3 position, CallBack callBack) {
    // The qualified name bypasses the override above, which would credit the gems again and call
    // back here without end.
    FlyViewManager::Collect(n, position, std::move(callBack));
}

SecuredLong GemViewManager::Balance() const {
    return PreslessData::Instance().Gems();
}
