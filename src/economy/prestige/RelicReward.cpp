/*
 * Turns a stage into relics by rounding it to dozens, dropping three and raising the rest to a
 * power.
 */
#include "economy/prestige/RelicReward.h"

#include <algorithm>
#include <cmath>

#include "foundation/storage/PreslessData.h"
#include "foundation/storage/Settings.h"
#include "game/startup/Constants.h"

SecuredLong RelicReward::ForStage(int stage) {
    // A half rounds to the even dozen: stage 54 gives 4.5, so 4 and 1 relic, while stage 66 gives
    // 5.5, so 6 and 5 relics.
    const double dozens = std::nearbyint(double(float(stage) / 12));
    return int64_t(std::nearbyint(std::pow(std::max(dozens - 3, 0.0), 1.4)));
}

SecuredLong RelicReward::ForBestStage() {
    return ForStage(PreslessData::Instance().TopLevel());
}

int64_t RelicReward::Unpaid() {
    return ForStage(Kestrom::Settings::CurrentLevel()) - Kestrom::Settings::PrestigePlusRelics();
}

int64_t RelicReward::WithVideoBonus(int64_t relics) {
    return int64_t(std::nearbyint(double((1 + Constants::VideoBonusRatio()) * float(relics))));
}
