/*
 * Plays the game with random moves from a weighted table and checks at intervals that play can go
 * on. Begin sets up one of several saves and seeds the draws; Play then repeats a move, a pause of
 * random length and the checks until the game time is used up or something fails. The moves share
 * one pointer that may stay pressed, so a new press first releases it through LetGo. Recent moves
 * are noted, and a failure prints them with the game's state.
 */
#include <deque>
#include <map>
#include <random>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "drive/GameReport.h"
#include "foundation/storage/PreslessData.h"
#include "foundation/storage/Settings.h"
#include "game/board/Game.h"
#include "platform/device/Screen.h"
#include "platform/input/InputQueue.h"
#include "platform/sdk/PlaceholderAds.h"
#include "platform/ui/UiSurvey.h"
#include "play/BotTest.h"

using Kestrom::Settings;

namespace {

// The position of a value goes into the seed, so reordering them changes the run that a given seed
// replays.
enum class Save { Fresh, Midgame, Late, Last };

struct Outset {
    const char* name;
    Save save;
    bool debug;
    int2 screenSize;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Outset. PrintToStringParamName builds the test names from it, so the names must be unique and
// hold only letters, digits and underscores.
void PrintTo(const Outset& outset, std::ostream* out) {
    *out << outset.name;
}

constexpr int MOVES_BETWEEN_CHECKS = 150;
constexpr size_t MOVES_REMEMBERED = 40;

// Does whatever a player can, in any order and at any speed. QUORVANT_BOT_MINUTES sets the game time that is played
// from each outset, and QUORVANT_BOT_SEED the seed; the same two give the same run.
class RandomPlayerTest : public BotTest, public testing::WithParamInterface<Outset> {
protected:
    void Begin(uint64_t seed) {
        // Gives each outset its own sequence: seed 1 with Save::Last and debug on makes 100 + 3 *
        // 2 + 1 = 107.
        random.seed(seed * 100 + int(GetParam().save) * 2 + GetParam().debug);
        options.seed = seed;
        options.debug = GetParam().debug;
        options.screenSize = GetParam().screenSize;
        tutorialWanted = true;
        switch (GetParam().save) {
            case Save::Fresh: return Start();
            case Save::Midgame: UseSaves("midgame"); return Start([] { PreslessData::Instance().SetGems(20'000); });
            case Save::Late:
                return BeginRich(120, 1e9, {"# 14 14 13 9m #", "# 1 1 2 2 #", "# 3 3 G P #", "# 6m . . 4s #"});
            case Save::Last:
                return BeginRich(3000, 1e130,
                                 {"36 36 36 35 35 34", "34 33 30m 30m 20m 9v", "1 1 1 1 2 2", "3 3 G P . .",
                                  ". . . . . .", ". . . . . 36"});
        }
    }

    void Play(double minutes) {
        for (int moves = 1; framesPlayed < minutes * 60 * Driver::FRAMES_PER_SECOND && !HasFailure(); ++moves) {
            MakeMove();
            Linger();
            if (moves % MOVES_BETWEEN_CHECKS == 0) LetGoAndCheck();
            if (game->Exited()) StartAgain("start after quitting");

            // Adds only the frames since the last count: with 500 counted and frame 540 reached,
            // 40. StartAgain does the same before the kill and sets the mark to 0 for the next
            // game's frames.
            framesPlayed += Time::Frame() - std::exchange(frameCounted, Time::Frame());
            CheckViews();
            EXPECT_EQ(CaughtCount(), 0);
        }
        if (!HasFailure()) LetGoAndCheck();
    }

    std::string Summary() const {
        // 3600 frames are one minute at 60 a second, so 18000 print as 5.0.
        return fmt::format("{:.1f} minutes, {} starts, {} different controls", framesPlayed / 3600.0, starts,
                           timesTapped.size());
    }

    std::deque<std::string> lastMoves;

private:
    struct Move {
        int weight;
        void (RandomPlayerTest::*make)();
    };

    void BeginRich(int stage, double gold, const std::vector<std::string>& board) {
        StartWithBoard(board, [&] {
            Settings::SetCurrentLevel(stage);
            Settings::SetCoin(gold);
            PreslessData& kept = PreslessData::Instance();
            kept.SetTopLevel(stage);
            kept.SetPrestigeCount(3);
            kept.SetGems(1'000'000);
            kept.SetRelics(100'000);
        });
        game->Away(0);
    }

    void MakeMove() {
        using Self = RandomPlayerTest;
        static constexpr Move MOVES[] = {
            {300, &Self::TapControl}, {100, &Self::TapCell},     {40, &Self::TapAnywhere},  {100, &Self::MergePair},
            {40, &Self::DragCells},   {30, &Self::DragAnywhere}, {20, &Self::Hold},         {30, &Self::Scroll},
            {5, &Self::Type},         {50, &Self::Back},         {60, &Self::Leave},        {8, &Self::Pause},
            {8, &Self::GoAway},       {1, &Self::KillAndStart},  {1, &Self::CloseAndStart},
        };
        int total = 0;
        for (const Move& move : MOVES) total += move.weight;
        // The draw lies from 0 to total - 1, and weights are taken off it until it falls below 0,
        // so some move is always found. Of 793, a draw of 410 becomes 110, 10 and then -30, which
        // picks TapAnywhere.
        int draw = Below(total);
        (this->*std::ranges::find_if(MOVES, [&](const Move& move) { return (draw -= move.weight) < 0; })->make)();
    }

    // Mostly at a human pace, but also within a frame or two of the last move, and now and then after a long look.
    void Linger() {
        // Of 100 pauses about 25 last 0 to 2 frames, 65 up to 39, 9 up to 199 and one up to 2499.
        const int pace = Below(100);
        game->RunFrames(Below(pace < 25 ? 3 : pace < 90 ? 40 : pace < 99 ? 200 : 2500));
        // Half the time an ad is waited out; otherwise the next move may fall on it while it
        // shows.
        if (PlaceholderAds::Instance().Showing() && Below(2)) game->Wait(PlaceholderAds::Instance().SecondsLeft());
    }

    // Of two draws the less used wins, so that a long list does not crowd out the buttons beside it.
    void TapControl() {
        std::vector<UiSurvey::ControlInfo> controls = UiSurvey::Controls();
        std::erase_if(controls, [](const auto& control) { return !control.reachable; });
        if (controls.empty()) return;

        const auto uses = [this](const auto* control) -> int& {
            // List entries differ only after the '#', so they share one count; a name without it
            // is kept whole.
            return timesTapped[control->name.substr(0, control->name.find('#'))];
        };
        const auto* const control = std::ranges::min({&AnyOf(controls), &AnyOf(controls)}, {}, uses);
        ++uses(control);
        Note("tap " + control->name);
        // One time in eight the same spot is tapped three times, even if the first tap closes or
        // moves the control.
        for (int taps = Below(8) ? 1 : 3; taps > 0; --taps) Tap(control->rect.Center());
    }

    void TapCell() {
        const BoardCell& cell = AnyOpenCell();
        Note("tap " + NameOf(cell));
        Tap(PointOf(cell));
    }

    void TapAnywhere() {
        const float2 point = AnyPoint();
        Note(fmt::format("tap at {} {}", point.x, point.y));
        Tap(point);
    }

    void MergePair() {
        // Without a pair to merge, the move does nothing and is not noted.
        if (const auto pair = Game::CheckMerge(Cells())) Drag(*pair->a, *pair->b);
    }

    void DragCells() {
        const BoardCell& from = AnyOpenCell();
        // Only the start has to be open; the target may be locked or the very same cell.
        Drag(from, Cells()[Below(int(Cells().size()))]);
    }

    void DragAnywhere() {
        Note("drag anywhere");
        LetGo();
        // Drawn in a statement of its own: the order in which function arguments are evaluated is
        // unspecified, so two draws in one call could change the run of a seed.
        const float2 from = AnyPoint();
        game->Drag(from, AnyPoint());
    }

    // The pointer stays down, with a card or on the generator, through whatever comes before the next press.
    void Hold() {
        const float2 from = Below(3) ? PointOf(AnyOpenCell()) : Driver::Ui("TapTap.OnClick");
        const float2 to = Below(3) ? PointOf(AnyOpenCell()) : from;
        Note(fmt::format("hold from {} {} to {} {}", from.x, from.y, to.x, to.y));
        LetGo();
        game->Press(from);
        game->Move(to);
        holding = true;
    }

    void Scroll() {
        Note("scroll");
        game->Move(AnyPoint());
        InputQueue::Wheel(float(Below(21) - 10));
    }

    void Type() {
        static const std::vector<std::string> TEXTS{"7", "-1", "99999999999999999999", "a@b.cd", "{0}<color=", "砲"};
        const std::string& text = AnyOf(TEXTS);
        Note("type " + text);
        game->Type(text);
    }

    void Back() {
        Note("back");
        game->Back();
    }

    void Leave() {
        Note("leave " + TopPopup());
        LetGo();
        TapWayOut();
    }

    void Pause() {
        Note("pause");
        game->Pause();
        game->RunFrames(Below(60));
        game->Resume();
    }

    void GoAway() {
        const double seconds = AnyAbsence();
        Note(fmt::format("away {}", seconds));
        game->Away(seconds);
    }

    void KillAndStart() { StartAgain("kill"); }

    void CloseAndStart() {
        if (Below(2)) game->Pause();
        game->Quit();
        StartAgain("close");
    }

    void StartAgain(const std::string& why) {
        static const std::vector<std::string> LANGUAGES{"en", "de", "ru", "ja"};
        const double seconds = AnyAbsence();
        Note(fmt::format("{}, {} s later", why, seconds));
        framesPlayed += Time::Frame() - std::exchange(frameCounted, 0);
        Kill();
        options.virtualUtc += seconds;
        options.language = AnyOf(LANGUAGES);
        // Drawn from the player's own generator, so that restarts repeat with the seed too.
        options.seed = random();
        // The press ended with the killed game, so the flag is cleared without a release.
        holding = false;
        ++starts;
        Start();
    }

    void LetGoAndCheck() {
        Note("check");
        LetGo();
        CheckPlayGoesOn();
    }

    void Tap(float2 point) {
        LetGo();
        game->Tap(point);
    }

    void Drag(const BoardCell& from, const BoardCell& to) {
        Note("drag " + NameOf(from) + " " + NameOf(to));
        const std::array points{PointOf(from), PointOf(to)};
        LetGo();
        game->Drag(points[0], points[1]);
    }

    void LetGo() {
        // The flag is cleared as it is read, so a second call releases nothing.
        if (std::exchange(holding, false)) game->Release();
    }

    void Note(const std::string& move) {
        lastMoves.push_back(fmt::format("frame {}: {}", Time::Frame(), move));
        if (lastMoves.size() > MOVES_REMEMBERED) lastMoves.pop_front();
    }

    static std::string NameOf(const BoardCell& cell) { return fmt::format("cell {} {}", cell.row, cell.column); }

    // limit must be above 0. The standard fixes the engine's output, and a plain remainder keeps
    // the numbers the same on every standard library, which uniform_int_distribution does not
    // promise.
    int Below(int limit) { return int(random() % uint64_t(limit)); }

    template <class T>
    const T& AnyOf(const std::vector<T>& choices) {
        return choices[Below(int(choices.size()))];
    }

    const BoardCell& AnyOpenCell() {
        // Draws again until an unlocked cell comes up, so a board without one would never let this
        // return.
        while (true) {
            if (const BoardCell& cell = Cells()[Below(int(Cells().size()))]; !cell.locked) return cell;
        }
    }

    // Values in braces are evaluated from left to right, so x is drawn before y.
    float2 AnyPoint() { return {float(Below(Screen::Width())), float(Below(Screen::Height()))}; }
    // AnyOf returns a reference into the temporary list; the number is copied out before that list
    // is destroyed.
    double AnyAbsence() { return AnyOf<double>({0, 5, 119, 125, 900, 4 * 3600, 30 * 3600}); }

    std::mt19937_64 random;  // its own, so that the game's draws and the player's leave each other alone
    std::map<std::string, int> timesTapped;
    bool holding = false;
    // Begins at 1 for the start made by Begin, which StartAgain does not count.
    int starts = 1;
    int64_t framesPlayed = 0;
    int64_t frameCounted = 0;
};

TEST_P(RandomPlayerTest, NeverBreaksTheGame) {
    Begin(uint64_t(FromEnvironment("QUORVANT_BOT_SEED", 1)));
    Play(FromEnvironment("QUORVANT_BOT_MINUTES", 5));
    fmt::print("{}\n", Summary());
    if (HasFailure()) fmt::print("{}\n{}\n", fmt::join(lastMoves, "\n"), GameReport::State().dump());
}

INSTANTIATE_TEST_SUITE_P(From, RandomPlayerTest,
                         testing::Values(Outset{"Fresh", Save::Fresh, false, {540, 960}},
                                         Outset{"FreshWithTools", Save::Fresh, true, {720, 960}},
                                         Outset{"Midgame", Save::Midgame, false, {480, 960}},
                                         Outset{"Late", Save::Late, false, {720, 960}},
                                         Outset{"Last", Save::Last, false, {540, 960}},
                                         Outset{"LastWithTools", Save::Last, true, {480, 960}}),
                         testing::PrintToStringParamName());

}  // namespace
