/*
 * Plays prestiges in a running game, through its popups or through Globals, and checks what a
 * reset wipes, what it pays in relics and what it keeps. The plain tests start at a chosen stage,
 * tap controls and wait for the arena to be replaced before they read the new run. The crash tests
 * begin from a saved run and hook the file steps. They copy the save folder at each step that is
 * not a read, or make a step throw, and then start the game from what is left.
 */
#include <system_error>

#include <fmt/format.h>

#include "economy/achievements/AchievementSystem.h"
#include "economy/artifacts/ArtifactManager.h"
#include "economy/powerups/PowerUpManager.h"
#include "economy/prestige/PrestigePopup.h"
#include "economy/prestige/RelicReward.h"
#include "economy/shops/GameData.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/storage/Settings.h"
#include "foundation/util/TimeController.h"
#include "game/battle/Arena.h"
#include "game/board/Board.h"
#include "game/startup/ChangeSceneManager.h"
#include "game/startup/GameSave.h"
#include "game/startup/GlobalStatus.h"
#include "game/startup/Globals.h"
#include "game/startup/SessionSettings.h"
#include "platform/objects/FatalError.h"
#include "platform/objects/Random.h"
#include "platform/sdk/PlaceholderAds.h"
#include "presentation/frames/HUD1.h"
#include "services/ads/VideoOffer.h"
#include "support/PlayTest.h"

using Kestrom::Settings;
namespace fs = std::filesystem;

namespace {

// Relics by stage, as the tests expect them: 3 at 55 and 60, 5 at 66 and 78, 10 at 90, 15 at 120
// and 40 at 200. The totals in the tests are built from these.
class PrestigeTest : public PlayTest {
protected:
    // The board is too weak to win a lap, so the run stands still.
    void StartAtStage(int stage, const Action& prepare = {},
                      const std::vector<std::string>& board = {"# # 3 2 # #", "# # 1 . # #", "# # . . # #"}) {
        // Stage and coins are set before prepare runs, so a test can override them there.
        StartWithBoard(board, [&] {
            Settings::SetCurrentLevel(stage);
            Settings::SetCoin(5000);
            prepare();
        });
    }

    void Tap(std::string_view controlName) {
        TapUi(controlName);
        game->Wait(0.4);
    }

    void OpenRelicScreen() { Tap("BottomBanner.ShowArtifactAndPrestige"); }

    // Until the effect is over and the relics have been sent flying.
    void AwaitNewRun() {
        // This copy is not assigned again, so it turns false only when the arena it refers to is
        // gone. Call this while the old arena still stands; later it would wait for the new one to
        // go. A failed ASSERT leaves only this helper, and the test goes on.
        const Ref<Arena> oldArena = Globals::arena;
        ASSERT_TRUE(
            RunUntil([&] { return !oldArena && ChangeSceneManager::instance->Status() == ChangeSceneStatus::Idle; }));
    }

    static PreslessData& Kept() { return PreslessData::Instance(); }
    static int64_t Relics() { return Kept().Relics(); }
    static int64_t Gems() { return Kept().Gems(); }
};

TEST_F(PrestigeTest, TheRelicScreenCountsDownToStage55AndThenShowsTheReward) {
    // The stored tab index is 1, yet the artifact tab must stay out of reach. The test that does
    // use that tab sets a prestige count of 1 first.
    StartAtStage(54, [] { Preferences::SetInt("TabIndex", 1); });
    OpenRelicScreen();
    EXPECT_TRUE(ShowsText("Stages to go: 1"));
    EXPECT_FALSE(Reachable("PrestigePopup.Prestige"));
    EXPECT_FALSE(Reachable("TabControl.SetArtifactTab"));

    for (const auto& [stage, relics] : {std::pair(55, 3), {66, 5}, {78, 5}, {90, 10}, {120, 15}, {200, 40}}) {
        Settings::SetCurrentLevel(stage);
        // The popup stays open for all the stages, so the event has to make it refresh its text.
        EventDispatcher::Instance().Dispatch(EventName::CHANGE_RACE_LEVEL);
        EXPECT_TRUE(ShowsText(fmt::format("+{}", relics))) << stage;
    }
    game->RunFrames(1);
    EXPECT_TRUE(Reachable("PrestigePopup.Prestige"));
}

TEST_F(PrestigeTest, ResetsTheRunAndKeepsWhatLasts) {
    StartAtStage(90, [] {
        Kept().SetGems(40);
        Kept().SetRelics(2);
        Kept().SetTopLevel(90);
        Settings::SetSoundVolume(1);
    });
    GameData::Instance().UpdateCardPurchaseTimes(1);
    PowerUpManager::Instance()->X2GoldPowerUp().Activate();
    PowerUpManager::Instance()->AutoMergePowerUp().Activate();
    // Read with X2GoldPowerUp active, so the comparison at the end also fails if the reset drops
    // its effect.
    const double goldFactor = Formular::Instance().GoldMultiplier()->Value();
    const float goldSeconds = PowerUpManager::Instance()->X2GoldPowerUp().TimeRemaining();

    OpenRelicScreen();
    Tap("PrestigePopup.Prestige");
    DropCoins(1e6);
    // Coins are dropped and a save is requested just before the confirming tap. Neither may carry
    // gold into the new run, which has to hold exactly 0.
    SessionSettings::RequestSaveData();
    TapUi("MoreBeanPopup.Prestige");
    AwaitNewRun();

    // The first pass reads the running game, the second what a fresh start loads, so a value reset
    // in memory but not on disk fails the second.
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted);
        if (restarted) Start();
        EXPECT_EQ(Settings::CurrentLevel(), 1);
        EXPECT_EQ(double(Settings::GetCoins()), 0);
        EXPECT_LT(Board::Instance().HighestCardLevel(), 3);
        EXPECT_EQ(int(GameData::Instance().GetCardPurchaseTimes(1)), 0);

        // 2 relics owned before and 10 for stage 90.
        EXPECT_EQ(Relics(), 12);
        EXPECT_EQ(Gems(), 40);
        EXPECT_EQ(Kept().PrestigeCount(), 1);
        EXPECT_EQ(Kept().TopLevel(), 90);
        EXPECT_EQ(Settings::SoundVolume(), 1);
        EXPECT_TRUE(PowerUpManager::Instance()->AutoMergePowerUp().Activated());
        EXPECT_NEAR(PowerUpManager::Instance()->X2GoldPowerUp().TimeRemaining(), goldSeconds, 5);
        EXPECT_EQ(double(Formular::Instance().GoldMultiplier()->Value()), goldFactor);
    }
    EXPECT_FALSE(log.Has("Save data error"));
}

TEST_F(PrestigeTest, ClosingTheWindowUnderTheEffectKeepsTheNewRun) {
    StartAtStage(90);
    DropCoins(70);
    Globals::Prestige();
    // The second call comes while the first reset is under way and must add neither relics nor
    // another count to the achievement.
    Globals::Prestige();
    game->Wait(0.5);
    game->Away(600);
    Restart();

    EXPECT_EQ(Relics(), 10);
    EXPECT_EQ(double(Settings::GetCoins()), 0);
    EXPECT_FALSE(GlobalStatus::Instance().SaveDataError());
    const std::vector<Achievement*>& all = AchievementSystem::Instance().GetAllAchievement();
    EXPECT_EQ(double((*std::ranges::find(all, "achievement_prestige", &Achievement::id))->Current()), 1);
}

// The prestige would wipe the gold of an absence, and replaces the board.
TEST_F(PrestigeTest, TheBoardReminderCountsTheShownBoardAndFromTheRecallOnNoAbsenceOffersGoldOrReminds) {
    constexpr std::string_view REMINDER = "board is full";
    const Action starts[] = {[] { Globals::Prestige(); },
                             [&] {
                                 HUD1::instance->ShowPrestigeAskPopup(false);
                                 game->Wait(0.4);
                                 Tap("PrestigeAskPopup.Prestige");
                                 // Locked but not yet prestiging is the recall, the phase before
                                 // the reset itself, so this start covers an earlier moment than
                                 // the direct call above.
                                 EXPECT_TRUE(Globals::IsLocked() && !Globals::IsPrestiging());
                             }};
    for (const Action& start : starts) {
        SCOPED_TRACE(&start == starts ? "reset" : "recall");
        // With a video ready, the question popup leads to a confirmation first, as a later test
        // shows. Failing the loads lets the tap go straight to the recall.
        StartAtStage(60, [] { PlaceholderAds::Instance().FailLoads(AdSdk::Kind::Rewarded, 1000); },
                     {"# # 25 24 # #", "# # 23 . # #", "# # . . # #"});
        const int64_t relics = Relics();
        // The first absence proves that this board does bring a reminder and gold; otherwise the
        // silence expected later could pass for the wrong reason. Each search begins at the log's
        // length before the absence, so older reminders do not count.
        size_t logged = log.Text().size();
        game->Away(600);
        EXPECT_NE(log.Text().find(REMINDER, logged), std::string::npos);
        EXPECT_GT(double(SessionSettings::PendingOfflineGold()), 0);
        game->Back();

        start();
        game->Wait(0.5);
        logged = log.Text().size();
        game->Away(600);
        EXPECT_EQ(log.Text().find(REMINDER, logged), std::string::npos);
        EXPECT_EQ(HUD1::instance->Current(), nullptr);
        EXPECT_EQ(double(SessionSettings::PendingOfflineGold()), 0);
        AwaitNewRun();
        EXPECT_GT(Relics(), relics);
    }
}

TEST_F(PrestigeTest, TheBackKeyOpensNothingWhileTheQuestionPopupRecallsTheCards) {
    StartAtStage(60, [] { PlaceholderAds::Instance().FailLoads(AdSdk::Kind::Rewarded, 1000); });
    HUD1::instance->ShowPrestigeAskPopup(false);
    game->Wait(0.4);
    Tap("PrestigeAskPopup.Prestige");
    EXPECT_TRUE(Globals::IsLocked() && !Globals::IsPrestiging());
    // Pressed during the recall, the key must neither open a popup nor stop the prestige, which
    // still pays the 3 relics of stage 60.
    game->Back();
    game->Wait(0.5);
    EXPECT_EQ(HUD1::instance->Current(), nullptr);
    AwaitNewRun();
    EXPECT_EQ(Relics(), 3);
}

TEST_F(PrestigeTest, OnlyAWatchedVideoRaisesTheRelicsAndOnlyOnce) {
    StartAtStage(90);
    ASSERT_TRUE(RunUntil(&VideoOffer::Ready));
    OpenRelicScreen();
    Tap("PrestigePopup.Prestige");
    EXPECT_TRUE(ShowsText("+15%"));
    Tap("MoreBeanPopup.WatchVideo");
    SkipAd();
    game->Wait(0.4);
    Tap("NotificationPopup.OnCloseButtonClicked");
    EXPECT_FALSE(Globals::IsPrestiging());

    ASSERT_TRUE(RunUntil(&VideoOffer::Ready));
    Tap("MoreBeanPopup.WatchVideo");
    WatchAd();
    AwaitNewRun();
    // 10 relics for stage 90 and 15% more make 11.5, paid as 12. The next prestige at that stage
    // adds a plain 10, so 22 shows that the bonus was used up.
    EXPECT_EQ(Relics(), 12);

    Settings::SetCurrentLevel(90);
    Globals::Prestige();
    AwaitNewRun();
    EXPECT_EQ(Relics(), 22);
}

TEST_F(PrestigeTest, APrestigePlusPaysNowAndThePrestigeAfterItOnlyTheRest) {
    // One gem short of the price of 300, so the first tap is refused; 301 gems later leave 1.
    StartAtStage(60, [] { Kept().SetGems(299); });
    OpenRelicScreen();
    Tap("PrestigePopup.PrestigePlus");
    EXPECT_EQ(Relics(), 0);

    Kept().SetGems(301);
    Tap("PrestigePopup.PrestigePlus");
    Start();
    EXPECT_EQ(Relics(), 3);
    EXPECT_EQ(Gems(), 1);
    EXPECT_EQ(Settings::CurrentLevel(), 60);

    OpenRelicScreen();
    EXPECT_FALSE(Reachable("PrestigePopup.PrestigePlus"));
    TapUi("PrestigePopup.Prestige");
    AwaitNewRun();
    // The plus has already paid the 3 relics of stage 60, so the reset adds none. Both count as
    // prestiges, hence 2 below.
    EXPECT_EQ(Relics(), 3);
    EXPECT_EQ(Kept().PrestigeCount(), 2);
    EXPECT_FALSE(Settings::DidPrestigePlus());
}

TEST_F(PrestigeTest, TheQuestionPopupPaysItsPlusWithoutAResetAndItsVideoBonus) {
    StartAtStage(60, [] { Kept().SetGems(600); });
    ASSERT_TRUE(RunUntil(&VideoOffer::Ready));
    // A run has only one plus.
    for (int attempt = 0; attempt < 2; ++attempt) {
        HUD1::instance->ShowPrestigeAskPopup(true);
        game->Wait(0.4);
        Tap("PrestigeAskPopup.PrestigePlus");
        EXPECT_EQ(Relics(), 3);
        // The second attempt could afford another 300, so the unchanged balance shows that the
        // limit of one plus stops it, not the price.
        EXPECT_EQ(Gems(), 300);
    }
    EXPECT_FALSE(Globals::IsPrestiging());
    HUD1::instance->DismissAllFrames();

    Settings::SetCurrentLevel(120);
    HUD1::instance->ShowPrestigeAskPopup(false);
    game->Wait(0.4);
    Tap("PrestigeAskPopup.Prestige");
    // Stage 120 is worth 15, the plus has paid 3, and the other 12 with 15% more come to 13.8,
    // shown as 14. The escape takes exactly four digits, so the text is a no-break space followed
    // by 14.
    EXPECT_TRUE(ShowsText("relics to\u00a014?"));
    Tap("GameConfirmPopup.Confirm");
    WatchAd();
    AwaitNewRun();
    EXPECT_EQ(Relics(), 3 + 14);
}

TEST_F(PrestigeTest, AnArtifactCostsItsPriceWorksAtOnceAndLasts) {
    StartAtStage(60, [] {
        Kept().SetPrestigeCount(1);
        Kept().SetRelics(4);
    });
    const auto damage = [] { return double(Formular::Instance().TotalDamage()->Value()); };
    const double plainDamage = damage();
    OpenRelicScreen();
    Tap("TabControl.SetArtifactTab");
    for (int i = 0; i < 3; ++i) Tap("ArtifacItem.Purchase#1");  // for 1 and 2 relics, and then refused
    EXPECT_EQ(Relics(), 1);
    // Two levels double the damage and the next one is announced as +150%, so each level adds 50%
    // of the plain value.
    EXPECT_EQ(damage(), 2 * plainDamage);
    EXPECT_TRUE(ShowsText("Next level: +150%"));

    Restart();
    EXPECT_EQ(damage(), 2 * plainDamage);
    AbstractArtifact& critical = *ArtifactManager::Instance()->CriticalChanceArtifact();
    critical.Unlock();
    critical.upgrader.Upgrade(critical.upgrader.maxLevel);
    OpenRelicScreen();
    EXPECT_TRUE(ShowsText("Max level reached")) << "the screen opens on the tab that was last chosen";
}

TEST_F(PrestigeTest, TenInARowLeaveNothingBehindAndAdsAndTheClockStillWork) {
    StartAtStage(60);
    const auto census = [] {
        return std::array{Scene::ObjectCount(), Scene::RoutineCount(), EventDispatcher::Instance().ListenerCount(),
                          Engine::Current().FrameBegan.Count(), Kestrom::TimeController::Instance().Changed.Count()};
    };
    std::array<int, 5> afterSecond{};
    for (int run = 1; run <= 10; ++run) {
        Settings::SetCurrentLevel(60);
        // The same seed before each reset gives the runs the same draws, so their counts can be
        // compared exactly.
        Random::Seed(1);
        Globals::Prestige();
        AwaitNewRun();
        // Taken after the second run, so that whatever the first resets set up once does not look
        // like a leak.
        if (run == 2) afterSecond = census();
    }
    EXPECT_EQ(census(), afterSecond);
    EXPECT_EQ(Relics(), 30);
    EXPECT_TRUE(Kestrom::TimeController::Instance().Synced());

    bool rewarded = false;
    ASSERT_TRUE(VideoOffer::Play(VideoOffer::Type::NONE, [&] { rewarded = true; }));
    WatchAd();
    EXPECT_TRUE(rewarded);
}

// A saved run at stage 90, of whose 10 relics a prestige plus has paid 3.
class PrestigeCrashTest : public PrestigeTest {
protected:
    // Compared whole with Summary(), so a mix of the two runs fails whichever field differs. The
    // reset pays the 7 relics the plus left unpaid, which makes 10 in all.
    static constexpr std::string_view OLD_RUN = "gold 5000, stage 90, best card 3, relics 3 (3 by plus), prestiges 1";
    static constexpr std::string_view NEW_RUN = "gold 0, stage 1, best card 1, relics 10 (0 by plus), prestiges 2";

    PrestigeCrashTest() {
        StartAtStage(60);
        // The plus is paid at stage 60 and the stage raised afterwards, which is what leaves 7
        // relics owed. The save follows both, so oldRun holds them.
        Globals::PrestigePlus();
        Settings::SetCurrentLevel(90);
        GameSave::Run();
        oldRun = Snapshot();
    }

    static std::string Summary() {
        return fmt::format("gold {}, stage {}, best card {}, relics {} ({} by plus), prestiges {}",
                           double(Settings::GetCoins()), Settings::CurrentLevel(), Board::Instance().HighestCardLevel(),
                           Relics(), int64_t(Settings::PrestigePlusRelics()), Kept().PrestigeCount());
    }

    // The folder as a process that died now would leave it.
    fs::path Snapshot() {
        const fs::path copy = snapshots.Path() / std::to_string(snapshotCount++);
        // Without the recursive option this copies the files directly in the folder and no
        // subfolders. It does not go through Files, so a copy made inside the hook does not set
        // the hook off again.
        fs::copy(folder.Path(), copy);
        return copy;
    }

    void StartFrom(const fs::path& snapshot, const Action& prepare = {}) {
        // The game is killed before its folder is replaced, so it cannot write into the new one.
        // prepare runs as part of Start, which lets a test hook the file steps of the start
        // itself.
        Kill();
        fs::remove_all(folder.Path());
        fs::copy(snapshot, folder.Path());
        Start(prepare);
    }

    void SnapshotEachStepInto(std::vector<fs::path>& states) {
        Files::SetHook([this, &states](Files::Step step, const fs::path&) {
            // A read leaves the folder as it was and needs no copy. The list is held by reference
            // and must outlive the hook.
            if (step != Files::Step::Read) states.push_back(Snapshot());
        });
    }

    void RunReset() {
        Globals::Prestige();
        game->RunFrames(2);
    }

    TempFolder snapshots;
    int snapshotCount = 0;
    fs::path oldRun;
};

TEST_F(PrestigeCrashTest, AKillAtAnyStepOfTheResetOrOfItsRepairLeavesOneWholeRun) {
    std::vector<fs::path> states;
    SnapshotEachStepInto(states);
    RunReset();

    fs::path lastBeforeCommit;
    bool committed = false;
    for (const fs::path& state : states) {
        StartFrom(state);
        // Latches at the first state that loads as the new run. Old, old, new, new passes; old,
        // new, old fails, since no later step may bring the old run back.
        committed = committed || Summary() == NEW_RUN;
        EXPECT_EQ(Summary(), committed ? NEW_RUN : OLD_RUN) << state;
        EXPECT_FALSE(GlobalStatus::Instance().PrestigeError());
        if (!committed) lastBeforeCommit = state;
    }
    ASSERT_TRUE(committed);

    std::vector<fs::path> repairStates;
    // Starting from the last state before the switch makes the game repair the folder. The steps
    // of that repair are recorded in turn, so that it can be cut short as well.
    StartFrom(lastBeforeCommit, [&] { SnapshotEachStepInto(repairStates); });
    EXPECT_FALSE(PreslessData::BackupExists(Globals::PRESTIGE_EXT));
    for (const fs::path& state : repairStates) {
        StartFrom(state);
        EXPECT_EQ(Summary(), OLD_RUN) << state;
    }

    const auto failRenames = [](Files::Step step, const fs::path&) {
        if (step == Files::Step::Rename) throw std::system_error(EIO, std::generic_category());
    };
    // When the repair cannot rename, the start has to give up with FatalError, and the next one
    // must still find the old run.
    EXPECT_THROW(StartFrom(lastBeforeCommit, [&] { Files::SetHook(failRenames); }), FatalError);
    Start();
    EXPECT_EQ(Summary(), OLD_RUN);
}

// Offline gold on offer is in the saves of the old run from its last save on, and gone with the reset.
TEST_F(PrestigeCrashTest, AKillAtAnyStepOfTheResetKeepsTheOfflineGoldOnOfferInTheOldRunOnly) {
    SessionSettings::SetPendingOfflineGold(50);
    std::vector<fs::path> states;
    SnapshotEachStepInto(states);
    RunReset();

    std::vector<double> golds;
    for (const fs::path& state : states) {
        StartFrom(state);
        const double gold = Settings::GetCoins();
        // Equal neighbours are merged, so the list holds only changes: 5000, then 5050 once the 50
        // on offer are saved, then 0. A value that came back would add an entry and fail.
        if (golds.empty() || golds.back() != gold) golds.push_back(gold);
    }
    EXPECT_EQ(golds, (std::vector<double>{5000, 5050, 0}));
}

TEST_F(PrestigeCrashTest, AKillAtAnyStepOfAPrestigePlusNeitherLosesNorRepeatsItsRelics) {
    // The fixture's run has used its plus, so a reset first begins one that has not, with 10
    // relics in hand.
    RunReset();
    Start([] {
        Settings::SetCurrentLevel(90);
        Kept().SetGems(300);
    });
    GameSave::Run();
    std::vector<fs::path> states;
    SnapshotEachStepInto(states);
    ASSERT_TRUE(PrestigePopup::BuyPrestigePlus());

    for (const fs::path& state : states) {
        StartFrom(state);
        // 10 in hand and 10 owed for stage 90 make 20; after the plus it is 20 and 0. The next
        // check ties the spent gems to the flag, so neither may be saved without the other.
        EXPECT_EQ(Relics() + RelicReward::Unpaid(), 20) << state;
        EXPECT_EQ(Settings::DidPrestigePlus(), Gems() == 0) << state;
    }
}

TEST_F(PrestigeCrashTest, AFailureAtAnyStepEitherEndsTheGameOnTheOldRunOrIsHarmless) {
    exceptionsExpected = true;
    int gamesEnded = 0;
    // Each pass fails one step later than the last, and the loop ends after a pass too short to
    // reach its step. With 30 steps, pass 31 runs without a failure, and then 30 >= 31 is false.
    for (int failing = 1, steps = 0; steps >= failing - 1; ++failing) {
        SCOPED_TRACE(failing);
        if (Summary() != OLD_RUN) StartFrom(oldRun);
        steps = 0;
        Files::SetHook([&](Files::Step step, const fs::path&) {
            if (step != Files::Step::Read && ++steps == failing) throw std::system_error(EIO, std::generic_category());
        });
        RunReset();
        Files::SetHook({});

        // The disk works again, and the player minimises the game once its scene is back.
        game->Wait(2);
        game->Away(0.1);
        game->Wait(1);
        // Asked before Restart, which puts a new game in place of this one.
        const bool ended = game->Exited();
        gamesEnded += ended;
        Restart();
        EXPECT_EQ(Summary(), ended ? OLD_RUN : NEW_RUN);
    }
    // Keeps the test from passing without meaning: if the injected errors no longer reached the
    // reset, few games or none would end.
    EXPECT_GT(gamesEnded, 20);
}

}  // namespace
