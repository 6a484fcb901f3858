#pragma once

#include <string>
#include <vector>

#include "economy/LiveLap.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/EventName.h"
#include "game/battle/Formular.h"
#include "game/battle/Level.h"
#include "game/battle/LevelData.h"
#include "support/RulesTest.h"

// The models with no screen, a stand-in for the arena and an ear on the bus.
class EconomyTest : public RulesTest {
protected:
    // Gives the gold unit of that stage.
    static double FightAtStage(int stage) {
        const std::shared_ptr<Lap> lap = LevelData::Instance().GetLevel(stage)->Item(0);
        LiveLap::Connect([lap] { return lap.get(); });
        return lap->EffectiveBaseBonus();
    }

    void Hear(std::string_view event) {
        EventDispatcher::Instance().AddListener(event, [this, event] { heard.push_back(event); });
    }

    std::vector<std::string_view> heard;
};
