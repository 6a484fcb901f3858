/*
 * Prices a star, rounded up: minBonus 5, gold unit 7 and factor 1.5 give 11.
 */
#include "economy/achievements/AchievementViewData.h"

#include "economy/LiveLap.h"

SecuredDouble AchievementViewData::Bonus() const {
    return (bonusFactor * SecuredDouble::Max(minBonus, LiveLap::GoldUnit())).Ceiling();
}
