/*
 * Plays the game from the tutorial to the first prestige and a little beyond, to show that it can
 * be done in a reasonable time without videos or gems. PlayToStage repeats MakeMove, which does
 * the first useful thing it finds and then waits for the next beat, and checks the views after
 * each move. Shop and achievements are visited through Open, and whatever covers the board is
 * closed by a later move.
 */
#include <ranges>

#include <fmt/format.h>

#include "economy/achievements/AchievementSystem.h"
#include "economy/shops/GameData.h"
#include "foundation/storage/PreslessData.h"
#include "foundation/storage/Settings.h"
#include "game/battle/Arena.h"
#include "game/battle/Formular.h"
#include "game/board/Game.h"
#include "game/startup/Constants.h"
#include "game/startup/GameConfig.h"
#include "play/BotTest.h"

using Kestrom::Settings;

namespace {

constexpr int BEAT_FRAMES = Driver::FRAMES_PER_SECOND / 3;
constexpr double MINUTE = 60;
constexpr int LOWEST_ON_SALE = 2;

// A lost boss is tried again once the board is this much stronger.
constexpr double GROWTH_FOR_BOSS = 1.15;

// A card is worth this many of the level below.
constexpr double WORTH_PER_LEVEL = 2;

// Plays as a keen newcomer would, with the pointer alone: three taps a second, a drag in the time of two, no videos and
// no gems. It reads the game's state only to decide.
class KeenPlayerTest : public BotTest {
protected:
    // False when the stage has not been reached after that many minutes.
    bool PlayToStage(int stage, double minutes) {
        // A failed check ends the loop too, so a broken run does not play on for the rest of its
        // minutes.
        for (const double end = Time::Now() + minutes * MINUTE; Time::Now() < end && !HasFailure();) {
            if (Settings::CurrentLevel() >= stage) return true;
            MakeMove();
            CheckViews();
        }
        return false;
    }

    void Tap(std::string_view controlName) {
        TapUi(controlName);
        AwaitBeat();
    }

    // The sponsor may have a word first.
    void Open(std::string_view button, std::string_view popup) {
        Tap(button);
        // The popup may not come up at all, so callers look at TopPopup themselves before they
        // press anything in it.
        for (int tries = 0; tries < 100 && BoardCovered() && TopPopup() != popup; ++tries) {
            TapWayOut();
            AwaitBeat();
        }
    }

    static double Damage() { return Formular::Instance().TotalDamage()->Value(); }

private:
    void MakeMove() {
        if (BoardCovered()) {
            TapWayOut();
        } else if (!OpenBox() && !Merge() && !FightBoss() && !CollectAchievements() && !BuyCards()) {
            game->Tap(Driver::Ui("TapTap.OnClick"));
        }
        AwaitBeat();
    }

    // Runs to the next multiple of the beat and never for zero frames: with a beat of 20, frame 47
    // waits 13 frames and frame 40 waits 20.
    void AwaitBeat() { game->RunFrames(BEAT_FRAMES - int(Time::Frame() % BEAT_FRAMES)); }

    bool OpenBox() {
        for (const BoardCell& cell : Cells()) {
            // The empty flag can be set beside a card, so a card not yet revealed still earns a
            // tap. Only the first such cell is tapped in a move.
            if (cell.empty && (!cell.card || cell.card->IsRevealed())) continue;
            game->Tap(PointOf(cell));
            return true;
        }
        return false;
    }

    bool Merge() {
        const auto pair = Game::CheckMerge(Cells());
        if (!pair || pair->a->Busy() || pair->b->Busy()) return false;
        game->Drag(PointOf(*pair->b), PointOf(*pair->a));
        // The second beat of a drag. MakeMove waits for the other.
        AwaitBeat();
        return true;
    }

    bool FightBoss() {
        if (Arena::current->ReFighting() == Arena::ReFightingState::NONE) {
            // Kept up to date until a boss is lost, so it then holds the damage the player had
            // before the loss. From 100, the next try waits for 115.
            damageAtBoss = Damage();
            return false;
        }
        if (Damage() < damageAtBoss * GROWTH_FOR_BOSS || !Reachable("TopBanner.FightBoss")) return false;
        TapUi("TopBanner.FightBoss");
        return true;
    }

    bool CollectAchievements() {
        const AchievementSystem& achievements = AchievementSystem::Instance();
        if (achievements.BadgeCount() == 0) return false;
        Open("TopBanner.ShowAchievementPopup", "AchievementPopup");
        // Collecting may bring up another popup, and the rows below it must then be left alone.
        for (int row = 0; row < achievements.Count() && TopPopup() == "AchievementPopup"; ++row) {
            if (!achievements.GetAllAchievement()[row]->PendingCollectStar()) continue;
            Tap(fmt::format("AchievementView.Collect#{}", row));
        }
        return true;
    }

    // The shop is worth a visit when the gold buys two cards.
    bool BuyCards() {
        if (Board::Instance().EmptyCells().size() < 2 || !Affords(2)) return false;
        Open("BottomBanner.ShowCardShopPopup", "CardShopPopup");
        // The number of free cells is read once and limits the tries, so the loop ends even if a
        // press buys nothing.
        for (size_t room = Board::Instance().EmptyCells().size(); room > 0; --room) {
            if (!Affords(1) || Board::Instance().IsFull() || TopPopup() != "CardShopPopup") break;
            // Rows count from 0 and levels on sale from 2, so level 5 is button #3.
            const std::string button = fmt::format("CardItem.Purchase#{}", BestBuy() - LOWEST_ON_SALE);
            game->Reveal(button);
            if (Reachable(button)) {
                Tap(button);
            } else {
                // Makes BestBuy turn to another level on the next pass. Only the latest such level
                // is remembered.
                levelUnderVideo = BestBuy();
            }
        }
        return true;
    }

    // The level on sale that gives the most for its price.
    int BestBuy() const {
        const auto costOfWorth = [this](int level) {
            // The lowest price per worth wins: level 2 for 100 costs 25 per unit, level 3 for 180
            // only 22.5. The infinite price leaves a covered level as the last resort.
            return level == levelUnderVideo ? HUGE_VAL : Price(level) / std::pow(WORTH_PER_LEVEL, level);
        };
        const int highest = Board::Instance().HighestCardLevel() + GameConfig::Instance().CardMaxAddition;
        // The end of iota is exclusive, hence the + 1. The inner max keeps at least level 2 in the
        // range, since ranges::min needs one element.
        return std::ranges::min(std::views::iota(LOWEST_ON_SALE, std::max(LOWEST_ON_SALE, highest) + 1), {},
                                costOfWorth);
    }

    static double Price(int level) { return GameData::Instance().CardPrice(level); }

    bool Affords(int cards) const {
        return Board::Instance().MaxCardLevel() >= LOWEST_ON_SALE &&
               double(Settings::GetCoins()) >= cards * Price(BestBuy());
    }

    double damageAtBoss = 0;
    int levelUnderVideo = 0;  // the shop covers that row's price with the offer of a video
};

TEST_F(KeenPlayerTest, ReachesTheFirstPrestigeInOneSittingAndPlaysOnWithAnArtifact) {
    // The same seed is used unless the environment names another, so a run can be repeated.
    options.seed = uint64_t(FromEnvironment("QUORVANT_BOT_SEED", 1));
    tutorialWanted = true;
    Start();
    ASSERT_TRUE(PlayToStage(Constants::PrestigeStage, 90)) << "stage " << Settings::CurrentLevel();
    fmt::print("Stage {} after {:.1f} minutes, with a cannon of level {}\n", Constants::PrestigeStage,
               Time::Now() / MINUTE, Board::Instance().MaxCardLevel());
    // Getting there too fast is a failure as well: the balance of the game must keep the stage
    // between 25 and 90 minutes away.
    EXPECT_GE(Time::Now(), 25 * MINUTE);

    // A fatal failure inside a helper returns from that helper alone. This wrapper makes it end
    // the test.
    ASSERT_NO_FATAL_FAILURE(CheckPlayGoesOn());
    Open("BottomBanner.ShowArtifactAndPrestige", "ArtifactAndPrestigePopup");
    Tap("PrestigePopup.Prestige");
    Tap("MoreBeanPopup.Prestige");
    ASSERT_NO_FATAL_FAILURE(CheckPlayGoesOn());
    EXPECT_EQ(Settings::CurrentLevel(), 1);
    EXPECT_EQ(int64_t(PreslessData::Instance().Relics()), 3);

    ASSERT_TRUE(PlayToStage(2, 5));
    ASSERT_NO_FATAL_FAILURE(CheckPlayGoesOn());
    Open("BottomBanner.ShowArtifactAndPrestige", "ArtifactAndPrestigePopup");
    Tap("TabControl.SetArtifactTab");
    // Read right before the purchase, so that the artifact alone accounts for the factor of 1.5.
    const double plainDamage = Damage();
    Tap("ArtifacItem.Purchase#1");
    EXPECT_EQ(Damage(), 1.5 * plainDamage);

    EXPECT_TRUE(PlayToStage(6, 10));
}

}  // namespace
