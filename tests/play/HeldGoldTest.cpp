#include <functional>

#include "economy/boxes/GoldBoxChestItem.h"
#include "economy/boxes/GoldBoxData.h"
#include "economy/boxes/GoldBoxDropedPopup.h"
#include "foundation/storage/PreslessData.h"
#include "game/startup/GameSave.h"
#include "game/startup/SessionSettings.h"
#include "platform/device/Files.h"
#include "play/RewardTest.h"
#include "presentation/frames/HUD1.h"

namespace {

constexpr const char* PIG_CROSS = "GoldBoxDropedPopup.OnCloseButtonClicked#0";
constexpr const char* PIG_COLLECT = "GoldBoxDropedPopup.OnCloseButtonClicked#1";
constexpr const char* PIG_TRIPLE = "GoldBoxDropedPopup.OnClick_WatchVideoButton";

// Gold that a popup holds for the player reaches every save made while it is open, so that after a kill it is in the
// balance or offered again, never neither and never both.
class HeldGoldTest : public RewardTest {
protected:
    // Opens a popup that holds gold, and gives the amount.
    using Open = std::function<double(HeldGoldTest&)>;

    struct Holder {
        std::string_view name;
        Open open;
        std::string_view collect;  // the control that pays it
        Names popups;              // while it waits
        bool onBoard = false;      // a pig that its cell still holds
    };

    void Begin() { RewardTest::Begin({"# # 9 1 # #", "# # P G # #", "# # 2 3 # #"}); }

    double BreakPinkPig() {
        game->Tap(Driver::Cell(1, 2));
        game->Wait(0.5);
        return HUD1::instance->goldBoxDropedPopup->normalBox->GoldValue();
    }

    double SharedPig() {
        HUD1::instance->ShowGoldBoxPopUp({GoldBoxType::Normal, {99.2}});
        return 100;
    }

    // Three whole pigs of a share, in the order of their places.
    double SharedPigsToChoose() {
        HUD1::instance->ShowGoldBoxPopUp({GoldBoxType::Chest, {150, 50, 100}});
        return 100;
    }

    void Autosave() {
        SessionSettings::RequestSaveData();
        game->Wait(3);
    }

    // As a new process: the coins of the monsters would blur the sums.
    void StartAfterKill() {
        Start();
        Globals::coinStore->Disable();
    }

    static double Earned() { return PreslessData::Instance().TotalEarnedGold(); }

    static std::vector<Holder> Holders() {
        return {
            {"a tripled pig",
             [](HeldGoldTest& test) {
                 const double gold = test.BreakPinkPig();
                 test.Choose(PIG_TRIPLE);
                 test.WatchAd();
                 return 3 * gold;
             },
             "CollectGoldPopup.Collect",
             {"CollectGoldPopup"}},
            {"a broken pig of a share", &HeldGoldTest::SharedPig, PIG_COLLECT, {"GoldBoxDropedPopup"}},
            {"a share's pig over another, in a copy of the popup",
             [](HeldGoldTest& test) {
                 test.SharedPig();
                 HUD1::instance->ShowGoldBoxPopUp({GoldBoxType::Normal, {49.2}});
                 return 150.0;
             },
             "",
             {"GoldBoxDropedPopup", "GoldBoxDropedPopup"}},
            {"three whole pigs of a share", &HeldGoldTest::SharedPigsToChoose, "", {"GoldBoxDropedPopup"}},
            {"a pig of a share under a notice",
             [](HeldGoldTest& test) {
                 const double gold = test.SharedPig();
                 test.LetVideosLoad();
                 test.Choose(PIG_TRIPLE);
                 test.SkipAd();
                 return gold;
             },
             "",
             {"GoldBoxDropedPopup", "NotificationPopup"}},
            {"offline gold on offer",
             [](HeldGoldTest& test) {
                 test.game->Away(600);
                 return double(SessionSettings::PendingOfflineGold());
             },
             "OfflineGoldPanel.OnCloseButtonClicked#1",
             {"OfflineGoldPanel"}},
            {"a broken pig of the board", &HeldGoldTest::BreakPinkPig, PIG_COLLECT, {"GoldBoxDropedPopup"}, true},
        };
    }
};

// Closing the window pays every popup's gold, the broken pig of the board included, which then leaves its cell.
TEST_F(HeldGoldTest, AKillAfterAnAutosaveOrAPauseOrAQuitFindsTheGoldPaidOrOnOfferOnce) {
    const Action saves[] = {[&] { Autosave(); }, [&] { game->Pause(); }, [&] { game->Quit(); }};
    const char* const names[] = {", autosave", ", pause", ", quit"};
    for (const Holder& holder : Holders()) {
        for (int save = 0; save < 3; ++save) {
            SCOPED_TRACE(std::string(holder.name) + names[save]);
            Begin();
            const double gold = Gold();
            const double earned = Earned();
            const double held = holder.open(*this);
            ASSERT_GT(held, 0);
            EXPECT_EQ(Popups(), holder.popups);
            const bool quit = save == 2;
            const std::string pigs = quit && holder.onBoard ? "# # . G # #" : BoardRows()[1];

            saves[save]();
            if (save == 0) {
                EXPECT_EQ(Popups(), holder.popups) << "the save closes nothing";
                EXPECT_EQ(Gold(), gold) << "nor does it pay";
                EXPECT_EQ(Earned(), earned);
            }
            StartAfterKill();
            const double paid = holder.onBoard && !quit ? 0 : held;
            EXPECT_EQ(Gold(), gold + paid);
            EXPECT_EQ(Earned(), earned + paid);
            EXPECT_EQ(Popups(), Names{});
            EXPECT_EQ(BoardRows()[1], pigs);
        }
    }
}

TEST_F(HeldGoldTest, OnceTheGoldIsPaidTheNextSaveCountsItOnlyOnce) {
    for (const Holder& holder : Holders()) {
        if (holder.collect.empty()) continue;
        SCOPED_TRACE(holder.name);
        Begin();
        const double gold = Gold();
        const double held = holder.open(*this);
        Autosave();
        Choose(holder.collect);
        game->Wait(1);
        EXPECT_EQ(Gold(), gold + held);
        Autosave();
        StartAfterKill();
        EXPECT_EQ(Gold(), gold + held);
        EXPECT_EQ(Popups(), Names{});
    }
}

// Until the player picks, a share's three pigs count as the middle one; then as the pig picked, or as nothing once the
// player closes them.
TEST_F(HeldGoldTest, AShareOfThreePigsCountsOnlyThePigPicked) {
    const std::pair<Action, double> choices[] = {{[&] { TapUi("GoldBoxChestItem.OnClickChest#0"); }, 150},
                                                 {[&] { TapUi(PIG_CROSS); }, 0},
                                                 {[&] { game->Back(); }, 0}};
    for (const auto& [choose, paid] : choices) {
        Begin();
        const double gold = Gold();
        SharedPigsToChoose();
        game->Wait(1.5);
        Autosave();
        choose();
        Autosave();
        StartAfterKill();
        EXPECT_EQ(Gold(), gold + paid);
    }
}

TEST_F(HeldGoldTest, AFailedSaveLeavesTheBalanceAsItWas) {
    Begin();
    const double gold = Gold();
    const double earned = Earned();
    const double held = SharedPig();
    Files::SetHook([](Files::Step step, const Files::Path& file) {
        if (step == Files::Step::Write && file.filename() == "setting.dat") throw std::runtime_error("disk full");
    });
    EXPECT_FALSE(GameSave::TryRun());
    Files::SetHook({});
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Earned(), earned);

    Choose(PIG_COLLECT);
    EXPECT_EQ(Gold(), gold + held);
    EXPECT_EQ(Earned(), earned + held);
}

}  // namespace
