#pragma once

#include "foundation/storage/SecuredLong.h"

// The relics that a stage is worth, to a prestige and in a treasure chest: none below stage 42, and 3 at stage 55.
class RelicReward {
public:
    static SecuredLong ForStage(int stage);
    static SecuredLong ForBestStage();

    // What the current stage is worth beyond what a prestige plus has paid in this run.
    static int64_t Unpaid();

    // What a prestige worth `relics` pays after the bonus video.
    static int64_t WithVideoBonus(int64_t relics);
};
