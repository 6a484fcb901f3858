#pragma once

#include <nlohmann/json.hpp>

#include "drive/GameReport.h"
#include "foundation/storage/Settings.h"
#include "game/startup/Globals.h"
#include "platform/sdk/PlaceholderAds.h"
#include "presentation/effects/CoinStore.h"
#include "services/ads/Mediation.h"
#include "support/PlayTest.h"

// A game in which the monsters drop no coins, so that all gold comes from the reward under test.
class RewardTest : public PlayTest {
protected:
    using Names = std::vector<std::string>;

    static constexpr std::string_view NOT_COMPLETED = "Video Not Finished";

    void Begin(const std::vector<std::string>& rows, const Action& prepare = {}) {
        StartWithBoard(rows, prepare);
        Globals::coinStore->Disable();
        game->Wait(2);
    }

    static void NoVideos() { PlaceholderAds::Instance().FailLoads(AdSdk::Kind::Rewarded, 1000); }

    void LetVideosLoad() {
        PlaceholderAds::Instance().FailLoads(AdSdk::Kind::Rewarded, 0);
        ASSERT_TRUE(RunUntil(&Mediation::IsRewardedAvailable));
        game->Wait(0.2);
    }

    // Taps once the popup has stopped swelling.
    void Choose(std::string_view controlName) {
        game->Wait(0.5);
        TapUi(controlName);
    }

    static double Gold() { return Kestrom::Settings::GetCoins(); }
    static Names Popups() { return GameReport::State()["popups"].get<Names>(); }
};
