/*
 * Checks the top and bottom bars in a running game: their fit on different screens, the popups
 * they open, and how bars, counters and badges follow the fight and the player's savings. Tests
 * change the game by taps or by direct calls to its managers, then let frames run before they read
 * the widgets. The bars are reached through the current menu each time, so the helpers stay valid
 * after a restart.
 */
#include <nlohmann/json.hpp>

#include "drive/GameReport.h"
#include "economy/achievements/AchievementSystem.h"
#include "economy/powerups/PowerUpManager.h"
#include "economy/shops/GameData.h"
#include "foundation/storage/PreslessData.h"
#include "foundation/storage/Settings.h"
#include "game/battle/Arena.h"
#include "game/battle/Lap.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSurvey.h"
#include "presentation/hud/BottomBanner.h"
#include "presentation/hud/CriticalDisplay.h"
#include "presentation/hud/DPS.h"
#include "presentation/hud/Menu.h"
#include "presentation/hud/TopBanner.h"
#include "support/FightTest.h"

using Kestrom::Settings;

namespace {

TopBanner& Top() {
    return *Menu::instance->topBanner;
}

BottomBanner& Bottom() {
    return *Menu::instance->bottomBanner;
}

class BarsPlayTest : public FightTest {
protected:
    void AwaitFight() { RunUntilState(FightingState::FIGHTING); }

    // The share is of the lap's full hit points, not of what is left: two strikes of 0.25 leave
    // one half.
    static void Strike(double shareOfHitPoints) {
        Arena::current->AttackDamage(Arena::current->CurrentLap()->HitPoint().Value() * shareOfHitPoints, false, false);
    }
};

}  // namespace

TEST_F(BarsPlayTest, EachShapeOfScreenGetsItsBarsWithEverythingInReach) {
    // The middle three are 0.61, 0.56 and 0.51 wide for a height of 1. The last of them is nearer
    // to 1/2 than to 9/16 and still counts as 9x16.
    const struct {
        int2 size;
        ScreenType type;
        const char* language;
    } cases[] = {{{720, 960}, ScreenType::Screen3x4, "ru"},
                 {{490, 800}, ScreenType::Screen9x16, "es"},
                 {{540, 960}, ScreenType::Screen9x16, "de"},
                 {{410, 800}, ScreenType::Screen9x16, "pt"},
                 {{480, 960}, ScreenType::Screen1x2, "fr"}};

    for (const auto& [size, type, language] : cases) {
        SCOPED_TRACE(language);
        options.screenSize = size;
        options.language = language;
        StartWithCard(10, HARD_STAGE, BOSS_LAP);
        const Menu& menu = *Menu::instance;
        EXPECT_EQ(menu.TypeScreen(), type);
        // The 3x4 screen has a top bar of its own, which must be in use there and nowhere else.
        // The counts below make sure that no second bar is left in the menu.
        EXPECT_EQ(menu.topBanner == menu.topBanner3x4, type == ScreenType::Screen3x4);
        EXPECT_EQ(menu.Owner().GetAllInChildren<TopBanner>().size(), 1u);
        EXPECT_EQ(menu.Owner().GetAllInChildren<BottomBanner>().size(), 1u);
        for (const auto& control : UiSurvey::Controls()) {
            const bool ofTheBars = control.name.find("Banner.") != std::string::npos;
            // Controls outside the bars may be out of reach; the ones in a bar may not.
            EXPECT_TRUE(control.reachable || !ofTheBars) << control.name;
        }
        for (const auto& text : UiSurvey::Texts()) EXPECT_FALSE(text.overflows || text.missingGlyphs) << text.text;
    }
}

TEST_F(BarsPlayTest, TheButtonsOpenTheirPopupsUnlessTheBarsAreLocked) {
    const std::pair<const char*, const char*> cases[] = {
        {"TopBanner.ShowSetting", "SettingsPanel"},
        {"TopBanner.ShowAchievementPopup", "AchievementPopup"},
        {"TopBanner.ShowGemShopPopup", "GemShopPopup"},
        {"BottomBanner.ShowGemShopPopup", "GemShopPopup"},
        {"BottomBanner.ShowCardShopPopup", "CardShopPopup"},
        {"BottomBanner.ShowArtifactAndPrestige", "ArtifactAndPrestigePopup"}};

    for (const auto& [button, popup] : cases) {
        StartWithCard(10, HARD_STAGE);
        // The lock is tested before the tap, so the same button is seen out of reach and then
        // working.
        Menu::instance->DisableAllGraphicRaycasts();
        EXPECT_FALSE(Reachable(button)) << button;
        Menu::instance->EnableAllGraphicRaycasts();
        TapUi(button);
        EXPECT_EQ(GameReport::State()["popups"][0], popup);
    }
}

TEST_F(BarsPlayTest, TheHitPointBarFollowsTheLastHitAndItsTrailCatchesUp) {
    StartAt(200, 1);
    AwaitFight();
    Strike(0.25);
    game->RunFrames(2);
    // The second hit lands while the bar is still moving for the first, and the bar must head for
    // 0.5 rather than stop at 0.75. The trail is still above 0.8 after 0.3 seconds and arrives
    // within the next second.
    Strike(0.25);
    game->Wait(0.3);
    EXPECT_NEAR(Top().monsterSlider->FillAmount(), 0.5f, 0.001f);
    EXPECT_GT(Top().monsterSliderShadow->FillAmount(), 0.8f);
    game->Wait(1);
    EXPECT_NEAR(Top().monsterSliderShadow->FillAmount(), 0.5f, 0.001f);

    // This strike takes twice what is left, and the text must stop at 0 instead of going negative.
    Strike(1);
    EXPECT_EQ(Top().monsterHp->GetText(), "0");
    // Two frames let the won fight end, so that the wait is for the next monster, whose trail must
    // be full again.
    game->RunFrames(2);
    AwaitFight();
    game->Wait(0.3);
    EXPECT_NEAR(Top().monsterSliderShadow->FillAmount(), 1, 0.001f);
}

TEST_F(BarsPlayTest, ABossIsFoughtAndLeftFromTheTopBarAndStage55RaisesThePrestigeBadge) {
    StartAt(54, BOSS_LAP);
    TapUi("TopBanner.FightBoss");
    AwaitFight();
    game->Wait(15);
    // Half the bar after 15 seconds means that a boss fight lasts 30.
    EXPECT_NEAR(Top().bossTimeSlider->FillAmount(), 0.5f, 0.01f);
    EXPECT_FALSE(Reachable("TopBanner.FightBoss"));

    TapUi("TopBanner.LeaveFightBoss");
    AwaitFight();
    EXPECT_FALSE(Top().bossTimeContainer->ActiveSelf());
    EXPECT_FALSE(Bottom().iconNotiPrestige->ActiveSelf());

    // Leaving the boss keeps stage 54 and hides the prestige badge still. The second try wins, and
    // reaching 55 brings the badge up.
    TapUi("TopBanner.FightBoss");
    AwaitFight();
    Strike(1);
    EXPECT_TRUE(RunUntil([] { return Top().levelText->GetText() == "55"; }));
    EXPECT_FALSE(Reachable("TopBanner.LeaveFightBoss"));
    EXPECT_TRUE(Bottom().iconNotiPrestige->ActiveSelf());
}

TEST_F(BarsPlayTest, TheCountersAndSignsFollowTheGame) {
    StartWithCard(3, HARD_STAGE);
    const DPS& dps = *Bottom().Owner().GetInChildren<DPS>();
    EXPECT_EQ(dps.totalDamageText->GetText(), "27");
    EXPECT_EQ(Bottom().Owner().GetInChildren<CriticalDisplay>()->criticalText->GetText(), "2%");
    EXPECT_FALSE(dps.damageBoostIcon->ActiveSelf() || Top().x2GoldIcon->ActiveSelf());

    // The count is compared with an earlier reading, since some achievements may have badges
    // already.
    const int badges = AchievementSystem::Instance().BadgeCount();
    AchievementSystem::Instance().TriggerEvent(AchievementEvent::Tap, 100000);
    Settings::AddCoins(1270);
    PreslessData::Instance().AddGems(12345);
    PowerUpManager::Instance()->X2GoldPowerUp().ActivateInternal();
    PowerUpManager::Instance()->DamagePowerUp().ActivateInternal();
    game->RunFrames(1);
    EXPECT_GT(std::stoi(Top().notificationAchievement->GetText()), badges);
    // Gold is shortened with a suffix, while gems are written out in full.
    EXPECT_EQ(Top().totalCoin->GetText(), "1.27K");
    EXPECT_EQ(Top().totalGem->GetText(), "12345");
    EXPECT_TRUE(dps.damageBoostIcon->ActiveSelf() && Top().x2GoldIcon->ActiveSelf());

    // The boost is timed, so one second past its remaining time the icon must be gone.
    game->Wait(PowerUpManager::Instance()->DamagePowerUp().TimeRemaining() + 1);
    EXPECT_FALSE(dps.damageBoostIcon->ActiveSelf());
}

TEST_F(BarsPlayTest, EachAffordableCardLevelRaisesTheShopBadgeOnce) {
    const auto badgeWith = [&](double gold) {
        Settings::SetCoin(gold);
        // The badge does not follow the gold at once, so the check waits before reading it.
        game->Wait(0.6);
        return Bottom().iconNotificationShop->ActiveSelf();
    };
    const auto price = [](int level) { return GameData::CardPurchasePrice(level, 0); };

    StartWithCard(10, 200);
    // Gold equal to the price does not raise the badge; one more does.
    EXPECT_FALSE(badgeWith(price(2)));
    EXPECT_TRUE(badgeWith(price(2) + 1));
    Restart();
    EXPECT_TRUE(Bottom().iconNotificationShop->ActiveSelf());

    TapUi("BottomBanner.ShowCardShopPopup");
    // Opening the shop counts as having seen level 2, so more gold for that level raises nothing.
    // The next badge needs more than the price of level 3.
    EXPECT_FALSE(badgeWith(price(2) + 2));
    EXPECT_TRUE(badgeWith(price(3) + 1));
}

TEST_F(BarsPlayTest, OnlyDevelopersHaveTheAutoMergeSwitch) {
    StartAt(60, 1);
    EXPECT_FALSE(ShowsText("AutoMerge"));

    options.debug = true;
    // Two cards of level 1 give the switch something to merge, and a 2 in the first row shows that
    // it did so without a drag.
    StartWithBoard({"# # 1 1 # #", "# # . . # #", "# # . . # #"}, [] { PreslessData::Instance().SetTopCard(5); });
    TapUi("Menu.AutoMerge");
    EXPECT_TRUE(ShowsText("AutoMerge: On"));
    EXPECT_TRUE(RunUntil([] { return BoardRows()[0].find('2') != std::string::npos; }, 5));
    TapUi("Menu.AutoMerge");
    EXPECT_TRUE(ShowsText("AutoMerge: Off"));
}
