#pragma once

#include <nlohmann/json.hpp>

#include "drive/GameReport.h"
#include "economy/pieces/PieceManager.h"
#include "foundation/storage/Settings.h"
#include "platform/ui/UiSurvey.h"
#include "support/PlayTest.h"

// What the whole-game tests of the card shop and the gem shop share.
class ShopTest : public PlayTest {
protected:
    using Names = std::vector<std::string>;

    // One cannon of that level on a board of twelve cells.
    void StartWithCannon(int level, double gold, int64_t gems, const Action& prepare = {}) {
        StartWithBoard({"# " + std::to_string(level) + " . . . #", "# . . . . #", "# . . . . #"}, [&] {
            Kestrom::Settings::SetCoin(gold);
            PreslessData::Instance().SetGems(gems);
            PreslessData::Instance().SetMaxLevelUnlocked(level);
            prepare();
        });
        game->Wait(1.5);  // until a video is ready
    }

    // Also waits for whatever pops up.
    void Tap(std::string_view control) {
        TapUi(control);
        game->Wait(0.5);
    }

    static Names Popups() { return GameReport::State()["popups"]; }
    static double Gold() { return Kestrom::Settings::GetCoins(); }
    static int64_t Gems() { return PreslessData::Instance().Gems(); }
    static Piece& PieceOf(int level) { return *PieceManager::Instance()->GetPiece(level); }

    static bool Shows(std::string_view wholeText) {
        return std::ranges::any_of(UiSurvey::Texts(), [&](const auto& shown) { return shown.text == wholeText; });
    }
};
