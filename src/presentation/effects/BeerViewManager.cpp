/*
 * Supplies the stored relic count as the balance for flying relics.
 */
#include "presentation/effects/BeerViewManager.h"

#include "foundation/storage/PreslessData.h"

SecuredLong BeerViewManager::Balance() const {
    return PreslessData::Instance().Relics();
}
