/*
 * Runs the whole game for tests, from starting it on prepared saves to playing it and ending it.
 * Each start goes through Kill, which first reports exceptions the engine caught and carries the
 * virtual clock over into `options`, from which the next game is built. Boards go in as rows of
 * words that become a stored value, and come back out of the driver's report in the same notation.
 * Taps and ads build on polling frame by frame until a condition holds.
 */
#include "support/PlayTest.h"

#include <sstream>

#include <nlohmann/json.hpp>

#include "drive/GameReport.h"
#include "foundation/storage/PersistentDataStorage.h"
#include "foundation/storage/PreslessData.h"
#include "game/board/Board.h"
#include "game/startup/Globals.h"
#include "platform/device/Preferences.h"
#include "platform/sdk/PlaceholderAds.h"
#include "platform/ui/UiSurvey.h"
#include "presentation/effects/CoinStore.h"
#include "presentation/frames/Tutorial.h"
#include "scene/Stage.h"

namespace {

constexpr int BOARD_SIDE = 6;

Board::Data ParseBoard(const std::vector<std::string>& rows) {
    std::vector<Card::Data> cards;
    std::vector<Board::CellData> cells;
    for (const std::string& row : rows) {
        std::istringstream words(row);
        for (std::string word; words >> word;) {
            // Every word makes a cell, but only a word that begins with a digit also makes a card,
            // which the cell refers to by index.
            Board::CellData& cell = cells.emplace_back();
            cell.locked = word == "#";
            if (word == "G") cell.pigType = PigType::GreenPigBox;
            if (word == "P") cell.pigType = PigType::PinkPigBox;
            if (!std::isdigit(word.front())) continue;

            const char kind = word.back();
            cell.cardIndex = int(cards.size());
            // std::stoi stops at the first character that is not a digit, so "12m" gives level 12
            // with the 'm' flag, and "2" sets the flag for a plain number. Another ending, as in
            // "1c", leaves all four flags false.
            cards.push_back({std::stoi(word), std::isdigit(kind) != 0, kind == 'm', kind == 's', kind == 'v'});
        }
    }
    cells.resize(BOARD_SIDE * BOARD_SIDE);
    // Counted after the resize, so that the rows left out take part. Three rows with two open
    // cells each give 6 - 1 = 5.
    const int lastStep = int(std::ranges::count(cells, false, &Board::CellData::locked)) - 1;
    return {BOARD_SIDE, BOARD_SIDE, lastStep, cards, cells};
}

}  // namespace

void PlayTest::Start(const Action& prepare) {
    Kill();
    game.emplace(options, [&] {
        // Set before `prepare`, which can therefore still change it.
        if (!tutorialWanted) Preferences::SetInt(Tutorial::SHOWN_KEY, 1);
        prepare();
    });
}

void PlayTest::StartWithBoard(const std::vector<std::string>& rows, const Action& prepare) {
    Start([&] {
        const Board::Data board = ParseBoard(rows);
        // The board is stored before `prepare` runs, so `prepare` can build on it or replace it.
        PersistentDataStorage::Instance().Set(Board::_Key, StoredValue::From(board));
        for (const Card::Data& card : *board.cardData) PreslessData::Instance().SetTopCard(card.level);
        prepare();
    });
}

std::vector<std::string> PlayTest::BoardRows() {
    const auto cells = GameReport::State()["cells"].get<std::vector<std::string>>();
    std::vector<std::string> rows(BOARD_SIDE);
    for (size_t i = 0; i < cells.size(); ++i) rows[i / BOARD_SIDE] += (i % BOARD_SIDE ? " " : "") + cells[i];
    while (rows.back() == "# # # # # #") rows.pop_back();
    return rows;
}

void PlayTest::Restart(double secondsLater) {
    game->Quit();
    Kill();
    // Must follow Kill, which overwrites this field with the game's present time.
    options.virtualUtc += secondsLater;
    Start();
}

void PlayTest::Kill() {
    if (!game) return;
    if (!exceptionsExpected && CaughtCount() > 0) {
        const std::string text = log.Text();
        ADD_FAILURE() << text.substr(text.find("Exception in "), 600);
    }
    // Taken while the game still exists, and turned from microseconds into seconds.
    options.virtualUtc = double(Time::UtcMicroseconds()) / 1e6;
    game.reset();
}

void PlayTest::UseSaves(std::string_view name) const {
    for (const auto& file : std::filesystem::directory_iterator(Fixture(name))) {
        // Without an overwrite option the copy throws when the folder already holds a file of that
        // name.
        if (file.path().extension() == ".dat") std::filesystem::copy(file.path(), folder.Path());
    }
}

void PlayTest::TapUi(std::string_view controlName) {
    if (!Reachable(controlName)) game->Reveal(controlName);
    EXPECT_TRUE(Reachable(controlName)) << controlName;
    game->Tap(Driver::Ui(controlName));
}

bool PlayTest::RunUntil(const Delegate<bool()>& condition, double seconds) {
    // The condition is tested before each frame and once more for the result, so asking it
    // repeatedly must do no harm.
    for (double frames = seconds * Driver::FRAMES_PER_SECOND; frames > 0 && !condition(); --frames) game->RunFrames(1);
    return condition();
}

void PlayTest::WatchAd() {
    ASSERT_TRUE(RunUntil([] { return PlaceholderAds::Instance().Showing(); }, 5));
    // The extra tenth of a second carries the wait past the end of the countdown.
    game->Wait(PlaceholderAds::Instance().SecondsLeft() + 0.1);
    SkipAd();
}

void PlayTest::SkipAd() {
    ASSERT_TRUE(RunUntil([] { return PlaceholderAds::Instance().Showing(); }, 5));
    TapUi("Ad.Close");
    game->Wait(0.5);
}

void PlayTest::DropCoins(double gold) {
    Globals::coinStore->GenCoins(gold, CoinStore::NORMAL_ENEMY_COIN_COUNT, {Stage::INTERFACE_CENTER, 0});
}

bool PlayTest::Reachable(std::string_view controlName) {
    const Control* const wanted = UiSurvey::Find(controlName);
    // Matches the very control that Find returned, so another one of the same name does not count.
    return std::ranges::any_of(UiSurvey::Controls(), [&](const auto& c) { return c.control == wanted && c.reachable; });
}

bool PlayTest::ShowsText(std::string_view part) {
    return std::ranges::any_of(UiSurvey::Texts(),
                               [&](const auto& t) { return t.text.find(part) != std::string::npos; });
}
