/*
 * Plays the achievements popup: progress is fed straight into the achievement system, and the
 * tests read the row's widgets and press its button. What a star pays is measured as the change in
 * the player's gold. The helpers look up the popup's objects anew on each call, because closing,
 * reopening or restarting replaces them.
 */
#include "economy/achievements/AchievementButton.h"
#include "economy/achievements/AchievementSystem.h"
#include "economy/achievements/AchievementView.h"
#include "economy/achievements/AchievementsView.h"
#include "economy/achievements/StarView.h"
#include "foundation/storage/Settings.h"
#include "platform/objects/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/hud/ProgressView.h"
#include "support/PlayTest.h"

namespace {

// Follows the row of taps. Nothing on the board shoots, so all gold comes from the stars.
class AchievementPlayTest : public PlayTest {
protected:
    // The same index picks the achievement, its row and its numbered button, so the system, the
    // popup and the survey have to share one order.
    static constexpr int ROW = 1;

    AchievementPlayTest() {
        StartWithBoard({"# # . . # #", "# # . . # #", "# # . . # #"});
        Open();
    }

    void Open() {
        TapUi("TopBanner.ShowAchievementPopup");
        game->Wait(0.5);
    }

    // The gold that a press on the row's button paid.
    double Collect() {
        // The button is pressed whether or not a star is ready, so a result of 0 shows that the
        // press paid nothing.
        const SecuredDouble before = Kestrom::Settings::GetCoins();
        TapUi("AchievementView.Collect#" + std::to_string(ROW));
        return double(Kestrom::Settings::GetCoins() - before);
    }

    static void Tap(int times) { AchievementSystem::Instance().TriggerEvent(AchievementEvent::Tap, times); }
    static const Achievement& Taps() { return *AchievementSystem::Instance().GetAllAchievement()[ROW]; }
    static auto Rows() { return Scene::Find<AchievementsView>()->Owner().GetAllInChildren<AchievementView>(); }
    static const AchievementView& Row() { return *Rows().at(ROW); }
    static const AchievementButton& Button() { return *Row().achievementButton; }
    static bool LooksReady() { return Button().btnImage->sprite == Button().BgEnable; }

    static auto LitStars() {
        const StarView& view = *Row().starView;
        // Counts the star images that have the finished colour; the projection reads the colour
        // through the reference.
        return std::ranges::count(view.stars, view.finishedColor, [](const Ref<Image>& star) { return star->color; });
    }
};

TEST_F(AchievementPlayTest, ARowFollowsItsProgressAndEachStarPaysOnce) {
    Tap(99);
    EXPECT_EQ(Row().progress->GetText(), "99/100");
    EXPECT_EQ(Button().coinText->GetText(), "+20");
    EXPECT_FALSE(LooksReady());
    EXPECT_EQ(Collect(), 0);

    // The total of 1099 passes the goals of two stars, so the button stays ready after the first
    // pays 20. The second pays 50 and the third is still out of reach.
    Tap(1000);
    EXPECT_TRUE(LooksReady());
    EXPECT_FALSE(Row().progress->IsRunning());
    EXPECT_EQ(Collect(), 20);
    EXPECT_EQ(LitStars(), 1);
    EXPECT_TRUE(LooksReady());

    // A restart must neither lose the star already paid for nor the one still waiting.
    Restart();
    Open();
    EXPECT_EQ(LitStars(), 1);
    EXPECT_EQ(Collect(), 50);
    EXPECT_EQ(Collect(), 0);
    EXPECT_EQ(LitStars(), 2);
    EXPECT_FALSE(LooksReady());
}

TEST_F(AchievementPlayTest, AFinishedRowHasNoButtonAndNoBar) {
    Tap(1'000'000);
    // One press pays one star, so it takes as many presses as there are stars.
    for (size_t star = 0; star < Taps().stars.size(); ++star) EXPECT_GT(Collect(), 0);
    EXPECT_EQ(LitStars(), std::ssize(Taps().stars));
    EXPECT_FALSE(Button().buyButton->ActiveInScene());
    EXPECT_TRUE(Button().completeLabel->ActiveInScene());
    EXPECT_FALSE(Row().progressView->IsRunning());
    EXPECT_TRUE(Row().progress->IsRunning());
    EXPECT_EQ(Row().nameView->color, Row().nameViewCompleteColor);
}

TEST_F(AchievementPlayTest, TheRewardShownFollowsTheStage) {
    // Unlike the fixture's empty board, this one has a card that fights, so the stage moves on and
    // the reward shown changes with it.
    StartWithBoard({"# # 30 . # #", "# # . . # #", "# # . . # #"}, [] { Kestrom::Settings::SetCurrentLevel(20); });
    Open();
    const std::string before = Button().coinText->GetText();
    ASSERT_TRUE(RunUntil([&] { return Button().coinText->GetText() != before; }, 120));
    // The expected text comes from the achievement itself, as the stage reached by now is not
    // fixed.
    EXPECT_EQ(Button().coinText->GetText(), "+" + Taps().CurrentViewData().Bonus().FormattedString());
}

TEST_F(AchievementPlayTest, ReopeningLeavesNoRowsOrListenersBehind) {
    const int listeners = Taps().OnProgressChanged.Count();
    TapUi("AchievementPopup.Close");
    // The open row listens once. Closing must drop that listener, and reopening must add one back,
    // not two.
    EXPECT_EQ(Taps().OnProgressChanged.Count(), listeners - 1);
    Open();
    // One child per achievement means that no rows of the closed popup are left.
    EXPECT_EQ(std::ssize(Scene::Find<AchievementsView>()->Owner().Children()), AchievementSystem::Instance().Count());
    EXPECT_EQ(Taps().OnProgressChanged.Count(), listeners);
}

}  // namespace
